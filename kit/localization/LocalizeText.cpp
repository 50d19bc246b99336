/*
 * Writes the translation of a key, with a fixed suffix, into a text element. Enabling, a new key
 * and a language change all lead to UpdateText, which finds the element on first need.
 */
#include "kit/localization/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "kit/Localizator.h"

void LocalizeText::Init() { mText = engine::Handle<engine::Text>(game_object()->get_component<engine::Text>()); }

void LocalizeText::UpdateText() {
  if (!mText) Init();
  engine::Text* text = mText.get();
  if (!text) return;
  std::string translated = Localizator::Translate(Id, letters, Language::Unknown);
  // An empty cell shows up loudly instead of as a blank label.
  if (translated.empty()) translated = "Undefined!";
  // The suffix follows the "Undefined!" marker too.
  text->set_text(translated + addingText);
}

void LocalizeText::SetId(std::string id) {
  Id = std::move(id);
  UpdateText();
}

// May be called before awake, since it looks up the element itself.
void LocalizeText::SetColor(engine::Color color) {
  if (!mText) Init();
  if (engine::Text* text = mText.get()) text->color = color;
}

void LocalizeText::awake() {
  subscribe(Localizator::OnLanguageChanged, [this] { UpdateText(); });
}
