#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// An on/off switch: its picture and translated label show the state it is told; a press only tells its listener.
class ToggleButton : public engine::Component {
  ENGINE_COMPONENT(ToggleButton, "GuiScripts.ToggleButton")

 public:
  engine::Handle<engine::ui::Image> buttonImage;
  std::optional<engine::Sprite> onStatus;
  std::optional<engine::Sprite> offStatus;
  engine::Handle<engine::Text> statusText;
  std::string onStatusTextKey;
  std::string offStatusTextKey;

  engine::Event<> ToggleEvent;

  void Toggle(bool status);
  // Bound to the button's click.
  void PressButton() { ToggleEvent.invoke(); }
  bool Status() const { return status; }

 private:
  bool status = false;
};
