/*
 * Finds a picture by exact name in the list asset and builds a sprite from its file and pixel
 * size; the first match wins.
 */
#include "kit/art/ArtList.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

std::optional<engine::Sprite> ArtList::GetSprite(std::string_view name) {
  // The resources cache keeps the list after the first look-up.
  const auto list = engine::Resources::load<ArtList>(AssetPath);
  if (!list) return std::nullopt;
  for (const ArtPicture& p : list->Pictures) {
    if (p.Name != name) continue;
    engine::Sprite sprite = engine::Sprite::create(engine::Texture::from_path(p.File),
                                                   {0, 0, static_cast<float>(p.Width), static_cast<float>(p.Height)});
    // Only a border of exactly four numbers is taken; any other length leaves the sprite's border
    // as created.
    if (p.Border.size() == 4) sprite.border = {p.Border[0], p.Border[1], p.Border[2], p.Border[3]};
    return sprite;
  }
  engine::Log::errorf("ArtList: no picture \"{}\"", name);
  return std::nullopt;
}
