#pragma once

#include <optional>
#include <string>

#include "core/data/TypeRace.h"
#include "engine/json/Record.h"
#include "engine/render/Sprite.h"

// A picture of something for one race. `Sprite` names the picture inside the race's own
// creature bundle ("creatures-" + race); `Picture` is filled when that bundle is open.
struct RaceItem {
  TypeRace Race = TypeRace::Simple;
  std::string Sprite;
  std::optional<engine::Sprite> Picture;  // not saved: resolved at load
};
ENGINE_RECORD(RaceItem, Race, Sprite)
