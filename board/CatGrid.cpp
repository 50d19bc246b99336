#include "board/CatGrid.h"

#include <cmath>

#include "board/CatsLifeZone.h"
#include "core/ArrayShuffle.h"
#include "engine/services/Random.h"

namespace {
// The grid's columns and rows run 1, 2, 3, 0 steps from its low corner.
constexpr int kStep[4] = {1, 2, 3, 0};
constexpr float kHeldSpread = 2.5f;
constexpr float kNewSpread = 2.f;

// Both tables take the same permutation, so a point and its slot stay paired.
void ShuffleBoth(std::array<engine::Vector2, CatGrid::Size>& nodes, std::array<CatGrid::Holder, CatGrid::Size>& index) {
  ArrayShuffle::Shuffle(nodes, 0);
  ArrayShuffle::Shuffle(index, 0);
}

engine::Vector2 Near(engine::Vector2 point, float spread) {
  return point + engine::Random::instance().inside_unit_circle() / spread;
}
}  // namespace

void CatGrid::Initialize() {
  const engine::Vector3 min = CatsLifeZone::GetMinPointOfCatsLifeZone();
  const engine::Vector3 max = CatsLifeZone::GetMaxPointOfCatsLifeZone();
  const engine::Vector2 lo = CatsLifeZone::Shrunk({min.x, min.y}, 0.8f);
  const engine::Vector2 hi = CatsLifeZone::Shrunk({max.x, max.y}, 0.9f);
  const float stepX = std::fabs(hi.x - lo.x) / 3.5f;
  const float stepY = std::fabs(hi.y - lo.y) * 0.25f;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      gridNodes[static_cast<std::size_t>(c * 4 + r)] = {lo.x + stepX * static_cast<float>(kStep[c]),
                                                        lo.y + stepY * static_cast<float>(kStep[r])};
}

engine::Vector2 CatGrid::GetRandomFreePosition() {
  ShuffleBoth(gridNodes, gridIndex);
  for (std::size_t i = 0; i < Size; ++i)
    if (!gridIndex[i]) return Near(gridNodes[i], kHeldSpread);
  return CatsLifeZone::GetRandomVector2();
}

engine::Vector2 CatGrid::GetTargetPosition(Holder ai) {
  ShuffleBoth(gridNodes, gridIndex);
  int firstEmpty = -1;
  for (std::size_t i = 0; i < Size; ++i) {
    if (ai && gridIndex[i] == ai) return Near(gridNodes[i], kHeldSpread);
    if (!gridIndex[i] && firstEmpty < 0) firstEmpty = static_cast<int>(i);
  }
  if (firstEmpty < 0) return CatsLifeZone::GetRandomVector2();
  gridIndex[static_cast<std::size_t>(firstEmpty)] = ai;
  return Near(gridNodes[static_cast<std::size_t>(firstEmpty)], kNewSpread);
}

void CatGrid::RemoveCat(Holder ai) {
  for (Holder& slot : gridIndex)
    if (slot == ai) slot = nullptr;
}

int CatGrid::CountHeld() {
  int held = 0;
  for (Holder slot : gridIndex) held += slot != nullptr;
  return held;
}
