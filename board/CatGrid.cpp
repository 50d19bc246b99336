#include "board/CatGrid.h"

#include <cmath>
#include <limits>

#include "board/CatsLifeZone.h"
#include "core/ArrayShuffle.h"
#include "engine/core/ProcessState.h"
#include "engine/services/Random.h"

namespace {
// The places used while no board is shown.
CatGrid::Places withoutBoard{};

// The grid's columns and rows run 1, 2, 3, 0 steps from its low corner.
constexpr int kStep[4] = {1, 2, 3, 0};
constexpr float kHeldSpread = 2.5f;
constexpr float kNewSpread = 2.f;
// On a board whose objects keep apart: how far from its place an object stands, as shares of the places' spacing
// across and up. Up it barely moves: the rows are closer than the columns, and a creature's feet stay on the ground.
constexpr float kApartReachAcross = 0.2f;
constexpr float kApartReachUp = 0.07f;

// The tables take the same permutation, so a point, its slot and its cell stay paired.
void ShuffleBoth(CatGrid::Places& places) {
  ArrayShuffle::Shuffle(places.nodes, 0);
  ArrayShuffle::Shuffle(places.index, 0);
  ArrayShuffle::Shuffle(places.cells, 0);
}

engine::Vector2 Near(const CatGrid::Places& places, engine::Vector2 point, float spread) {
  const engine::Vector2 offset = engine::Random::instance().inside_unit_circle();
  if (places.reach.x > 0) return {point.x + offset.x * places.reach.x, point.y + offset.y * places.reach.y};
  return point + offset / spread;
}

float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

int Held(const CatGrid::Places& places, CatGrid::Holder holder) {
  for (std::size_t i = 0; i < CatGrid::Size; ++i)
    if (holder && places.index[i] == holder) return static_cast<int>(i);
  return -1;
}

int NearestFree(const CatGrid::Places& places, engine::Vector2 from) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < CatGrid::Size; ++i)
    if (!places.index[i] && SquaredDistance(places.nodes[i], from) < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = SquaredDistance(places.nodes[i], from);
    }
  return best;
}
}  // namespace

// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool catGridJoinedProcessState =
    engine::ProcessState::join("CatGrid", [] { withoutBoard = {}; });

CatGrid::Places& CatGrid::Of(CatsLifeZone* zone) { return zone ? zone->places : withoutBoard; }

CatGrid::Places& CatGrid::Current() { return Of(CatsLifeZone::Current()); }

void CatGrid::Initialize() {
  Places& places = Current();
  const engine::Vector3 min = CatsLifeZone::GetMinPointOfCatsLifeZone();
  const engine::Vector3 max = CatsLifeZone::GetMaxPointOfCatsLifeZone();
  const CatsLifeZone* zone = CatsLifeZone::Current();
  if (zone && zone->keepsApart) {
    // From edge to edge, so that the four rows use the whole of a low area.
    const float stepX = (max.x - min.x) / 3;
    const float stepY = (max.y - min.y) / 3;
    for (std::size_t i = 0; i < Size; ++i)
      places.nodes[i] = {min.x + stepX * static_cast<float>(places.cells[i] / 4),
                         min.y + stepY * static_cast<float>(places.cells[i] % 4)};
    places.reach = {std::fabs(stepX) * kApartReachAcross, std::fabs(stepY) * kApartReachUp};
    return;
  }
  const engine::Vector2 lo = CatsLifeZone::Shrunk({min.x, min.y}, 0.8f);
  const engine::Vector2 hi = CatsLifeZone::Shrunk({max.x, max.y}, 0.9f);
  const float stepX = std::fabs(hi.x - lo.x) / 3.5f;
  const float stepY = std::fabs(hi.y - lo.y) * 0.25f;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      places.nodes[static_cast<std::size_t>(c * 4 + r)] = {lo.x + stepX * static_cast<float>(kStep[c]),
                                                           lo.y + stepY * static_cast<float>(kStep[r])};
  places.reach = {};
}

engine::Vector2 CatGrid::GetRandomFreePosition() {
  Places& places = Current();
  ShuffleBoth(places);
  for (std::size_t i = 0; i < Size; ++i)
    if (!places.index[i]) return Near(places, places.nodes[i], kHeldSpread);
  return CatsLifeZone::GetRandomVector2();
}

engine::Vector2 CatGrid::GetTargetPosition(Holder ai) { return GetTargetPosition(ai, nullptr, {}); }

engine::Vector2 CatGrid::GetTargetPosition(Holder ai, CatsLifeZone* zone, engine::Vector2 from) {
  if (!zone) zone = CatsLifeZone::Current();
  Places& places = Of(zone);
  ShuffleBoth(places);
  if (const int held = Held(places, ai); held >= 0)
    return Near(places, places.nodes[static_cast<std::size_t>(held)], kHeldSpread);
  int free = -1;
  if (zone && zone->keepsApart) {
    free = NearestFree(places, from);
  } else {
    for (std::size_t i = 0; i < Size && free < 0; ++i)
      if (!places.index[i]) free = static_cast<int>(i);
  }
  if (free < 0) return CatsLifeZone::GetRandomVector2();
  places.index[static_cast<std::size_t>(free)] = ai;
  return Near(places, places.nodes[static_cast<std::size_t>(free)], kNewSpread);
}

engine::Vector2 CatGrid::TakePlace(Holder holder, engine::Vector2 near) {
  Places& places = Current();
  int place = Held(places, holder);
  if (place < 0) place = NearestFree(places, near);
  if (place < 0) return near;
  places.index[static_cast<std::size_t>(place)] = holder;
  return places.nodes[static_cast<std::size_t>(place)];
}

engine::Vector2 CatGrid::TakeFreePlace(Holder holder) {
  Places& places = Current();
  ShuffleBoth(places);
  int place = Held(places, holder);
  for (std::size_t i = 0; i < Size && place < 0; ++i)
    if (!places.index[i]) place = static_cast<int>(i);
  if (place < 0) return CatsLifeZone::GetRandomVector2();
  places.index[static_cast<std::size_t>(place)] = holder;
  return Near(places, places.nodes[static_cast<std::size_t>(place)], kHeldSpread);
}

bool CatGrid::IsNearItsPlace(Holder holder, engine::Vector2 point) {
  const Places& places = Current();
  const int held = Held(places, holder);
  if (held < 0) return false;
  const engine::Vector2 d = point - places.nodes[static_cast<std::size_t>(held)];
  // Within the ellipse the holder wanders in, or the main board's circle.
  const engine::Vector2 reach = places.reach.x > 0 ? places.reach : engine::Vector2{1 / kNewSpread, 1 / kNewSpread};
  const float share = (d.x * d.x) / (reach.x * reach.x) + (d.y * d.y) / (reach.y * reach.y);
  return share <= 1.0001f;
}

void CatGrid::RemoveCat(Holder ai) {
  auto giveBack = [ai](Places& places) {
    for (Holder& slot : places.index)
      if (slot == ai) slot = nullptr;
  };
  giveBack(withoutBoard);
  for (CatsLifeZone* zone : CatsLifeZone::Known()) giveBack(zone->places);
}

int CatGrid::CountHeld() {
  int held = 0;
  for (Holder slot : Current().index) held += slot != nullptr;
  return held;
}
