/*
 * Declares a component that keeps its pictures in a list parallel to its languages. The editing
 * helpers change both lists together, while UpdateImage reads them and writes to the image
 * element.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "kit/localization/Language.h"

// Swaps a picture with words on it between its Russian and English art; every other language sees the
// English one.
class LocalizeImage : public engine::Component {
  ENGINE_COMPONENT(LocalizeImage, "Localization.LocalizeImage")
  ENGINE_CLONEABLE(LocalizeImage)

 public:
  using Picture = std::optional<engine::Sprite>;

  LocalizeImage() = default;
  // mImage is left out, so the copy looks up the image on its own object instead of drawing into
  // the original's.
  LocalizeImage(const LocalizeImage& other)
      : engine::Component(other),
        mLanguagesInternal(other.mLanguagesInternal),
        mSpritesInternal(other.mSpritesInternal),
        mDefaultSprite(other.mDefaultSprite) {}

  const std::vector<Language>& Languages() const { return mLanguagesInternal; }
  const std::vector<Picture>& Sprites() const { return mSpritesInternal; }
  const Picture& DefaultSprite() const { return mDefaultSprite; }
  void SetDefaultSprite(Picture sprite) { mDefaultSprite = std::move(sprite); }

  void UpdateImage();
  // Index of the language's first entry in both lists, or -1 when it has none.
  int HasTranslations(Language language) const;

  // Scene-data editing helpers.
  std::vector<Language> GetNotLocalizedLanguages() const;
  void AddLanguage();
  void AddLanguage(Language language, Picture picture);
  void RemoveLanguage(Language language);

  void awake() override;
  // Draws on each enable, so the picture is right without waiting for a language change.
  void on_enable() override { UpdateImage(); }

 private:
  std::vector<Language> mLanguagesInternal;
  std::vector<Picture> mSpritesInternal;  // parallel to mLanguagesInternal
  // Used when the language UpdateImage settles on has no entry.
  Picture mDefaultSprite;
  engine::Handle<engine::ui::Image> mImage;
};
