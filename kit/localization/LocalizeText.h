#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "kit/localization/CaseType.h"

// Fills the text element on its object from a translation key, again whenever the language changes.
class LocalizeText : public engine::Component {
  ENGINE_COMPONENT(LocalizeText, "Localization.LocalizeText")
  ENGINE_CLONEABLE(LocalizeText)

 public:
  std::string Id;
  std::string addingText;  // shown after the translation
  CaseType letters = CaseType::Normal;

  LocalizeText() = default;
  // A copy finds its own text element.
  LocalizeText(const LocalizeText& other)
      : engine::Component(other), Id(other.Id), addingText(other.addingText), letters(other.letters) {}

  void UpdateText();
  void SetId(std::string id);
  void Init();
  void SetColor(engine::Color color);

  void awake() override;
  void on_enable() override { UpdateText(); }

 private:
  engine::Handle<engine::Text> mText;
};
