#pragma once

#include <array>

#include "engine/core/Math.h"

namespace SpaceMergeMinigame {

class PlanetElement;

// Sixteen places on the board for the minigame's planets, laid out like the main board's grid; an element keeps
// its place until it is removed.
class SpaceGrid {
 public:
  static constexpr int Size = 16;
  static constexpr unsigned ShuffleSeed = 0;

  void Initialize();
  // The element's place (kept, or the first free one, taken), scattered a little; a random board point when
  // every place is taken.
  engine::Vector3 GetTargetPosition(const PlanetElement* element);
  // A free place, not taken; a random board point when there is none.
  engine::Vector3 GetRandomFreePosition();
  void RemoveCat(const PlanetElement* element);

  const std::array<engine::Vector3, Size>& Nodes() const { return gridNodes; }

 private:
  void Shuffle();
  std::array<engine::Vector3, Size> gridNodes{};
  std::array<const PlanetElement*, Size> gridIndex{};
};

}  // namespace SpaceMergeMinigame
