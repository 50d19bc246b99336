/*
 * Sets a text element's font size from the first row that matches the current language, or the
 * default size when none does. Refresh does nothing until awake has found the element.
 */
#include "kit/localization/LangTextSize.h"

#include "engine/core/GameObject.h"
#include "kit/Localizator.h"

void LangTextSize::Refresh() {
  engine::Text* element = text.get();
  if (!element) return;
  const Language current = Localizator::GetLanguage();
  int size = sizeDefault;
  for (const LangTexSizeItem& item : sizes) {
    if (item.Language == current) {
      size = item.Size;
      break;
    }
  }
  element->font_size = static_cast<float>(size);
}

void LangTextSize::awake() {
  text = engine::Handle<engine::Text>(game_object()->get_component<engine::Text>());
  Refresh();
}
