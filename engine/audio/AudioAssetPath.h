#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file a clip name stands for under the assets root: the name as given, then with
// ".wav" and ".ogg". Names that climb out of the root ("..", absolute) find nothing.
std::optional<std::string> find_audio_asset(const std::string& assets_root, std::string_view name);

}  // namespace engine
