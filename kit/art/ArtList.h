#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "kit/art/ArtPicture.h"

// The board, HUD and popup pictures by name: the data asset "ArtList" (assets/ArtList.json, drawn and
// written by tools/artgen; assets/ART.md lists the names).
struct ArtList {
  static constexpr std::string_view asset_type = "ArtList";
  static constexpr std::string_view AssetPath = "ArtList";

  std::vector<ArtPicture> Pictures;

  // The named picture as a sprite with its size and 9-slice border, so a sliced image can cut it
  // before the renderer has loaded the file; nullopt (logged) for a name the list lacks.
  static std::optional<engine::Sprite> GetSprite(std::string_view name);
};
ENGINE_RECORD(ArtList, Pictures)
