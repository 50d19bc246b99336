#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How a tween with several loops plays them:
// Restart jumps back to the start value, Yoyo plays every other loop backwards,
// Incremental starts each loop where the last ended (moves by the same amount again).
enum class LoopType { Restart, Yoyo, Incremental };

inline std::optional<LoopType> loop_type_from_name(std::string_view name) {
  if (name == "Restart") return LoopType::Restart;
  if (name == "Yoyo") return LoopType::Yoyo;
  if (name == "Incremental") return LoopType::Incremental;
  return std::nullopt;
}

}  // namespace engine
