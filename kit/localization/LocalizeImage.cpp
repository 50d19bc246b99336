/*
 * Shows the picture that belongs to the current language. Languages and pictures sit in two lists
 * matched by index, so a lookup in one gives the place in the other. Enabling the object draws the
 * picture, and the subscription made in awake redraws it on a language change.
 */
#include "kit/localization/LocalizeImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "kit/Localizator.h"

void LocalizeImage::UpdateImage() {
  if (!mImage) mImage = engine::Handle<engine::ui::Image>(game_object()->get_component<engine::ui::Image>());
  engine::ui::Image* image = mImage.get();
  if (!image) return;
  // Only two sets of art exist.
  const Language language = Localizator::GetLanguage() == Language::Russian ? Language::Russian : Language::English;
  const int i = HasTranslations(language);
  // Both a language without an entry (-1) and an index past the end of the picture list fall back
  // to the default sprite. An entry added without a picture still counts as found, so its empty
  // value is used, not the default.
  if (i >= 0 && static_cast<std::size_t>(i) < mSpritesInternal.size()) {
    image->sprite = mSpritesInternal[static_cast<std::size_t>(i)];
  } else {
    image->sprite = mDefaultSprite;
  }
}

int LocalizeImage::HasTranslations(Language language) const {
  const auto it = std::find(mLanguagesInternal.begin(), mLanguagesInternal.end(), language);
  return it == mLanguagesInternal.end() ? -1 : static_cast<int>(it - mLanguagesInternal.begin());
}

std::vector<Language> LocalizeImage::GetNotLocalizedLanguages() const {
  std::vector<Language> missing;
  for (int i = 0; i < engine::system_language_count; ++i) {
    const auto language = static_cast<Language>(i);
    if (HasTranslations(language) < 0) missing.push_back(language);
  }
  return missing;
}

// Russian is filled in first, then the lowest-numbered language still missing; with none missing,
// nothing is added.
void LocalizeImage::AddLanguage() {
  if (HasTranslations(Language::Russian) < 0) {
    AddLanguage(Language::Russian, std::nullopt);
    return;
  }
  const auto missing = GetNotLocalizedLanguages();
  if (!missing.empty()) AddLanguage(missing.front(), std::nullopt);
}

void LocalizeImage::AddLanguage(Language language, Picture picture) {
  mLanguagesInternal.push_back(language);
  mSpritesInternal.push_back(std::move(picture));
}

void LocalizeImage::RemoveLanguage(Language language) {
  const int i = HasTranslations(language);
  if (i < 0) return;
  // Both erases use the same index, or later pictures would move to the wrong language.
  mLanguagesInternal.erase(mLanguagesInternal.begin() + i);
  if (static_cast<std::size_t>(i) < mSpritesInternal.size()) mSpritesInternal.erase(mSpritesInternal.begin() + i);
}

void LocalizeImage::awake() {
  subscribe(Localizator::OnLanguageChanged, [this] { UpdateImage(); });
}
