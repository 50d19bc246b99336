#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// A one-line text box for the keyboard: a tap on its button gives it the keys, typed characters go to its end,
// backspace takes the last one off. Until something is typed it shows its hint.
class TextInputField : public engine::Component {
  ENGINE_COMPONENT(TextInputField, "GuiScripts.TextInputField")

 public:
  static constexpr std::size_t DefaultMaxLength = 400;
  static constexpr const char* Caret = "|";

  engine::Handle<engine::Text> textView;
  std::string hint;
  std::size_t maxLength = DefaultMaxLength;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  void Focus(bool focused);
  bool IsFocused() const { return focused; }

  void start() override;
  void update() override;

 private:
  void Refresh();

  std::string text;
  bool focused = false;
};
