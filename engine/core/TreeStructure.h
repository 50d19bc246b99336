#pragma once

#include <cstdint>

namespace engine {

// Counts the changes to which objects and components exist and where each hangs: a component added or destroyed,
// an object destroyed, a new parent, a new sibling order. What derives from the shape of the tree alone (the groups
// above a widget) holds while it stays; rects and active or enabled flags do not move it.
class TreeStructure {
 public:
  static std::uint64_t generation() { return generation_; }
  static void changed() { ++generation_; }

 private:
  // ProcessState: it only grows; nothing to reset.
  static inline std::uint64_t generation_ = 1;
};

}  // namespace engine
