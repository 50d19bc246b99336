#include "board/CatsLifeZone.h"

#include <algorithm>

#include "board/CatGrid.h"
#include "core/PlayerData.h"
#include "engine/scene2d/Camera.h"
#include "engine/services/Random.h"

namespace {
constexpr float kSafeZoneFactor = 0.4f;
constexpr float kHybridsRegion2TopFactor = 0.65f;
}  // namespace

void CatsLifeZone::start() { Calculate(); }

void CatsLifeZone::Calculate() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 screen = camera->view_size();
  const engine::Vector3 bottomLeft = camera->screen_to_world({screenArea.x * screen.x, screenArea.y * screen.y, 0});
  const engine::Vector3 topRight =
      camera->screen_to_world({screenArea.x_max() * screen.x, screenArea.y_max() * screen.y, 0});
  SetRect({bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y});
}

void CatsLifeZone::SetRect(engine::Rect worldRect) {
  current = engine::Handle<CatsLifeZone>(this);
  catsLifeZoneRect = worldRect;
  const float minX = worldRect.x * kSafeZoneFactor, minY = worldRect.y * kSafeZoneFactor;
  const float maxX = worldRect.x_max() * kSafeZoneFactor, maxY = worldRect.y_max() * kSafeZoneFactor;
  catsSafeLifeZoneRect = {minX, minY, maxX - minX, maxY - minY};
  LifeZoneCalculatedEvent.invoke();
  CatGrid::Initialize();
}

engine::Rect CatsLifeZone::Rect() { return current ? current->catsLifeZoneRect : engine::Rect{}; }

engine::Vector2 CatsLifeZone::GetCenterOfZone() { return Rect().center(); }

engine::Vector3 CatsLifeZone::GetMinPointOfCatsLifeZone() { return {Rect().x, Rect().y, 0}; }

engine::Vector3 CatsLifeZone::GetMaxPointOfCatsLifeZone() {
  return {Rect().x_max(), GetMaxYPositionOfSafeLifeZone(), 0};
}

float CatsLifeZone::GetMinYPositionOfSafeLifeZone() { return Rect().y; }

float CatsLifeZone::GetMaxYPositionOfSafeLifeZone() {
  const float yMax = Rect().y_max();
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (planet && planet->PlanetProgressData->ActualRace() == TypeRace::Hybrids && planet->GetIdCurrentRegion() == 2)
    return yMax * kHybridsRegion2TopFactor;
  return yMax;
}

float CatsLifeZone::GetRandomX() { return engine::Random::instance().range(Rect().x, Rect().x_max()) * 0.8f; }

float CatsLifeZone::GetRandomY() {
  return engine::Random::instance().range(Rect().y, GetMaxYPositionOfSafeLifeZone()) * 0.6f;
}

engine::Vector2 CatsLifeZone::GetRandomVector2() {
  const float x = GetRandomX();
  return {x, GetCorrectY(GetRandomY(), Rect().y, GetMaxYPositionOfSafeLifeZone())};
}

float CatsLifeZone::GetCorrectX(float value) { return std::min(std::max(value, Rect().x), Rect().x_max()); }

float CatsLifeZone::GetCorrectY(float value, float minY, float maxY) { return std::min(std::max(value, minY), maxY); }

engine::Vector2 CatsLifeZone::GetCorrectVector2(engine::Vector2 vector, engine::Vector2 minmaxY) {
  return {GetCorrectX(vector.x), GetCorrectY(vector.y, minmaxY.x, minmaxY.y)};
}

bool CatsLifeZone::IsPointInZone(engine::Vector2 point) {
  const engine::Rect r = Rect();
  return r.x < point.x && point.x < r.x_max() && r.y < point.y && point.y < GetMaxYPositionOfSafeLifeZone();
}

bool CatsLifeZone::IsPointInSafeZone(engine::Vector2 point) {
  const engine::Rect safe = current ? current->catsSafeLifeZoneRect : engine::Rect{};
  return safe.x < point.x && point.x < safe.x_max();
}
