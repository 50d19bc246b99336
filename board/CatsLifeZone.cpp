/*
 * Keeps the world rectangle that board objects live in and answers clamping, containment and
 * random-point queries about it. A zone becomes current in SetRect, reached directly or through
 * Calculate when there is a main camera, and the static queries then read that zone. Enabling puts
 * a zone at the end of `shown` and takes the board; disabling the current one searches that list
 * from the back for a zone to hand it to. `known` keeps a zone through disabling, `shown` does
 * not.
 */
#include "board/CatsLifeZone.h"

#include <algorithm>

#include "board/CatGrid.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/scene2d/Camera.h"
#include "engine/services/Random.h"

namespace {
constexpr float kSafeZoneFactor = 0.4f;
constexpr float kHybridsRegion2TopFactor = 0.65f;
}  // namespace

void CatsLifeZone::start() { Calculate(); }

void CatsLifeZone::on_enable() {
  // Removing this zone before adding it again moves it to the end, so it is listed once and counts
  // as the latest shown.
  std::erase_if(shown, [this](const engine::Handle<CatsLifeZone>& zone) { return !zone || zone.get() == this; });
  shown.emplace_back(this);
  std::erase_if(known, [](const engine::Handle<CatsLifeZone>& zone) { return !zone; });
  if (std::find(known.begin(), known.end(), this) == known.end()) known.emplace_back(this);
  // At once: the board shown with it places its objects in this frame.
  TakeBoard();
}

void CatsLifeZone::on_disable() {
  std::erase_if(shown, [this](const engine::Handle<CatsLifeZone>& zone) { return !zone || zone.get() == this; });
  // Hiding a covered zone leaves the board with whichever zone holds it.
  if (current.get() != this) return;
  // The erase above left only live handles, so they are dereferenced without a check. If no zone
  // here has a rectangle yet, `current` stays on this hidden zone and the queries go on answering
  // from it.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if ((*it)->calculated) {
      (*it)->TakeBoard();
      return;
    }
}

void CatsLifeZone::TakeBoard() {
  if (engine::Camera::main())
    Calculate();
  else if (calculated)
    SetRect(catsLifeZoneRect);
}

void CatsLifeZone::Calculate() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 screen = camera->view_size();
  // The fractions are scaled to the view first: an area from 0.1 to 0.9 of a view 2000 high spans
  // 200 to 1800 before the conversion to world units.
  const engine::Vector3 bottomLeft = camera->screen_to_world({screenArea.x * screen.x, screenArea.y * screen.y, 0});
  const engine::Vector3 topRight =
      camera->screen_to_world({screenArea.x_max() * screen.x, screenArea.y_max() * screen.y, 0});
  SetRect({bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y});
}

void CatsLifeZone::SetRect(engine::Rect worldRect) {
  // `current` and the new rectangle must be set before Shrunk is called, since it reads both to
  // find the point it shrinks about.
  current = engine::Handle<CatsLifeZone>(this);
  calculated = true;
  catsLifeZoneRect = worldRect;
  const engine::Vector2 min = Shrunk({worldRect.x, worldRect.y}, kSafeZoneFactor);
  const engine::Vector2 max = Shrunk({worldRect.x_max(), worldRect.y_max()}, kSafeZoneFactor);
  catsSafeLifeZoneRect = {min.x, min.y, max.x - min.x, max.y - min.y};
  // Listeners run before the grid is laid out, so they can rely on the new rectangles but not on a
  // grid made from them.
  LifeZoneCalculatedEvent.invoke();
  CatGrid::Initialize();
}

CatsLifeZone* CatsLifeZone::MainBoard() {
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (*it && (*it)->planetBackground) return it->get();
  return current.get();
}

std::vector<CatsLifeZone*> CatsLifeZone::Known() {
  std::vector<CatsLifeZone*> zones;
  for (const engine::Handle<CatsLifeZone>& zone : known)
    if (CatsLifeZone* live = zone.get()) zones.push_back(live);
  return zones;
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
  PlanetItemWrapper* planet = CurrentPlanet();
  if (planet && current && current->planetBackground && planet->PlanetProgressData->ActualRace() == TypeRace::Hybrids &&
      planet->GetIdCurrentRegion() == 2)
    return yMax * kHybridsRegion2TopFactor;
  return yMax;
}

engine::Vector2 CatsLifeZone::Shrunk(engine::Vector2 point, float share) {
  const engine::Vector2 origin = current && current->aboutItsCentre ? Rect().center() : engine::Vector2{0, 0};
  // With a share of 0.4 about the origin, -5 to 5 becomes -2 to 2; about its own centre, 10 to 20
  // becomes 13 to 17.
  return origin + (point - origin) * share;
}

float CatsLifeZone::GetRandomX() {
  // Drawn from edge to edge, then pulled in to keep off the sides: -5 to 5 yields -4 to 4. The y
  // passed in is a dummy, as only x is read back.
  return Shrunk({engine::Random::instance().range(Rect().x, Rect().x_max()), 0}, 0.8f).x;
}

float CatsLifeZone::GetRandomY() {
  return Shrunk({0, engine::Random::instance().range(Rect().y, GetMaxYPositionOfSafeLifeZone())}, 0.6f).y;
}

engine::Vector2 CatsLifeZone::GetRandomVector2() {
  const float x = GetRandomX();
  // Shrinking about the origin can push y out of a zone that lies off it: 2 to 4 shrinks to 1.2 to
  // 2.4, and the clamp lifts the low values back to 2.
  return {x, GetCorrectY(GetRandomY(), Rect().y, GetMaxYPositionOfSafeLifeZone())};
}

float CatsLifeZone::GetCorrectX(float value) { return std::min(std::max(value, Rect().x), Rect().x_max()); }

float CatsLifeZone::GetCorrectY(float value, float minY, float maxY) { return std::min(std::max(value, minY), maxY); }

engine::Vector2 CatsLifeZone::GetCorrectVector2(engine::Vector2 vector, engine::Vector2 minmaxY) {
  return {GetCorrectX(vector.x), GetCorrectY(vector.y, minmaxY.x, minmaxY.y)};
}

bool CatsLifeZone::IsPointInZone(engine::Vector2 point) {
  const engine::Rect r = Rect();
  // The comparisons are strict, so a point on the edge is outside and an empty rectangle contains
  // nothing.
  return r.x < point.x && point.x < r.x_max() && r.y < point.y && point.y < GetMaxYPositionOfSafeLifeZone();
}

bool CatsLifeZone::IsPointInSafeZone(engine::Vector2 point) {
  const engine::Rect safe = current ? current->catsSafeLifeZoneRect : engine::Rect{};
  return safe.x < point.x && point.x < safe.x_max();
}
