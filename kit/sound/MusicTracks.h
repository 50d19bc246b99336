#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"

// The data asset "sounds/MusicTracks": the music's clip names, in playing order.
struct MusicTracks {
  static constexpr std::string_view asset_type = "MusicTracks";
  static constexpr const char* AssetPath = "sounds/MusicTracks";

  std::vector<std::string> Tracks;
};
ENGINE_RECORD(MusicTracks, Tracks)
