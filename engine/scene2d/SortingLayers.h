#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named draw layers in draw order: "Default" is always first, the game adds its own
// ("game", "ui", ...) in the order they should stack.
class SortingLayers {
 public:
  // Appends a layer (an existing name keeps its place); answers its index.
  static int add(std::string_view name);
  // Index of a layer; an unknown name sorts as "Default" (0) and is warned about once.
  static int index_of(std::string_view name);
  static bool has(std::string_view name);
  static const std::vector<std::string>& names();
  // Only "Default" again (tests).
  static void reset();
};

}  // namespace engine
