/*
 * Gives a text one font size for German and another for every other language. awake finds the
 * element before Refresh, which returns without it.
 */
#include "kit/localization/SizeTextGerman.h"

#include "engine/core/GameObject.h"
#include "kit/Localizator.h"

void SizeTextGerman::Refresh() {
  engine::Text* element = text.get();
  if (!element) return;
  element->font_size = static_cast<float>(Localizator::GetLanguage() == Language::German ? size : sizeDefault);
}

void SizeTextGerman::awake() {
  text = engine::Handle<engine::Text>(game_object()->get_component<engine::Text>());
  Refresh();
}
