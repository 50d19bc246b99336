/*
 * Keeps sixteen board points and, at the same index in a second array, the element holding each.
 * Both position requests shuffle the two arrays alike and then scan for a slot, which varies the
 * order in which free places are found. GetTargetPosition takes the place it returns, while
 * GetRandomFreePosition leaves it free for the next caller.
 */
#include "goals/spacemerge/SpaceGrid.h"

#include <cmath>

#include "board/CatsLifeZone.h"
#include "core/ArrayShuffle.h"
#include "engine/services/Random.h"

namespace SpaceMergeMinigame {

namespace {
// The offset is at most 1 / divider long: 0.4 units for 2.5 and 0.5 for 2.
engine::Vector3 Scattered(engine::Vector3 node, float divider) {
  const engine::Vector2 offset = engine::Random::instance().inside_unit_circle() / divider;
  return {node.x + offset.x, node.y + offset.y, node.z};
}

engine::Vector3 RandomBoardPoint() {
  const engine::Vector2 p = CatsLifeZone::GetRandomVector2();
  return {p.x, p.y, 0};
}
}  // namespace

void SpaceGrid::Initialize() {
  const engine::Vector3 min = CatsLifeZone::GetMinPointOfCatsLifeZone() * 0.8f;
  const engine::Vector3 max = CatsLifeZone::GetMaxPointOfCatsLifeZone() * 0.9f;
  const float width = std::abs(max.x - min.x);
  const float height = std::abs(max.y - min.y);
  // Columns and rows 1, 2, 3 and then 0, as the main board counts them.
  const auto k = [](int i) { return i < 3 ? i + 1 : 0; };
  // With a width of 7 the columns stand 2, 4, 6 and 0 units from min.x; with a height of 8 the
  // rows stand 2, 4, 6 and 0 from min.y.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      gridNodes[static_cast<std::size_t>(4 * c + r)] = {min.x + width / 3.5f * static_cast<float>(k(c)),
                                                        min.y + height * 0.25f * static_cast<float>(k(r)), 0};
  gridIndex.fill(nullptr);
}

void SpaceGrid::Shuffle() {
  // One seed for both: the places and their slots stay paired.
  ArrayShuffle::Shuffle(gridNodes, ShuffleSeed);
  ArrayShuffle::Shuffle(gridIndex, ShuffleSeed);
}

engine::Vector3 SpaceGrid::GetTargetPosition(const PlanetElement* element) {
  Shuffle();
  // The held place is looked for first, so an element asking again does not take a second one.
  for (std::size_t i = 0; i < gridIndex.size(); ++i)
    if (gridIndex[i] == element) return Scattered(gridNodes[i], 2.5f);
  for (std::size_t i = 0; i < gridIndex.size(); ++i) {
    if (gridIndex[i]) continue;
    gridIndex[i] = element;
    return Scattered(gridNodes[i], 2);
  }
  return RandomBoardPoint();
}

engine::Vector3 SpaceGrid::GetRandomFreePosition() {
  Shuffle();
  for (std::size_t i = 0; i < gridIndex.size(); ++i)
    if (!gridIndex[i]) return Scattered(gridNodes[i], 2.5f);
  return RandomBoardPoint();
}

void SpaceGrid::RemoveCat(const PlanetElement* element) {
  // Elements are kept as bare pointers and only compared, so a planet that leaves must be removed
  // here or its place stays taken.
  for (auto& slot : gridIndex)
    if (slot == element) slot = nullptr;
}

}  // namespace SpaceMergeMinigame
