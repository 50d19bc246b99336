/*
 * Runs the map's corner of event planets: gathers them from the scene, listens to their state and
 * clicks, and shows the asteroids when no planet is visible. A click leads by the planet's state
 * into its world, to the season's reward or to a reload of its schedule. Planets are kept as bare
 * interface pointers with a parallel list of object handles, and the handle at an index tells
 * whether the pointer there may still be used. Init can be repeated; it drops the old
 * subscriptions first.
 */
#include "planets/GameEventPlanetsZone.h"

#include <algorithm>
#include <stdexcept>

#include "core/time/SynchronizedTime.h"
#include "engine/core/Log.h"
#include "kit/popups/NoInternetPopup.h"
#include "kit/popups/PopupSystem.h"
#include "planets/EventCornerPopups.h"
#include "planets/SpaceMapEvents.h"
#include "planets/SpaceMapServices.h"

namespace {
template <class T>
T* Open() {
  IPopupController* popups = PopupSystem::Instance();
  // Null without a popup system, so callers that use the popup check it.
  return popups ? popups->OpenPopup<T>() : nullptr;
}
}  // namespace

void GameEventPlanetsZone::Init(std::function<void(int, engine::Vector2)> callback) {
  openPlanetCallback = std::move(callback);
  ForgetPlanets();
  if (planetsParent) {
    engine::Transform& parent = planetsParent->transform();
    for (std::size_t i = 0; i < parent.child_count(); ++i) {
      engine::GameObject* child = parent.child(i)->game_object();
      // Children switched off at this moment are left out until the next Init, even if they appear
      // later.
      if (!child->active_self()) continue;
      if (auto* planet = child->get_component<IGameEventPlanet>()) planets.push_back(planet);
    }
  }
  // By world number; planets of the same world keep their order in the hierarchy.
  std::stable_sort(planets.begin(), planets.end(), [](IGameEventPlanet* a, IGameEventPlanet* b) {
    return a->GetTypeGameEvent() < b->GetTypeGameEvent();
  });
  for (IGameEventPlanet* planet : planets) {
    planetObjects.push_back(planet->GetGameObject()->handle());
    // Runs before the subscription, so state changes raised inside it are not heard here; the
    // Refresh after the loop covers them.
    planet->Init();
    planet->OnStateChangedEvent().add(this, [this] { Refresh(); });
    planet->OnClickEvent().add(this, [this, planet] { ClickPlanet(*planet); });
  }
  Refresh();
}

void GameEventPlanetsZone::Refresh() {
  bool anyShown = false;
  for (std::size_t i = 0; i < planets.size(); ++i)
    if (planetObjects[i] && planetObjects[i]->active_self()) anyShown = true;
  // An empty zone counts as nothing shown, so the asteroids appear there too.
  if (asteroidsObject) asteroidsObject->set_active(!anyShown);
}

void GameEventPlanetsZone::ClickPlanet(IGameEventPlanet& planet) {
  const int world = planet.GetTypeGameEvent();
  switch (planet.GetState()) {
    case TypeGameEventPlanetState::InProgress: {
      // Entering a world and claiming its reward both need synchronized time; without it the
      // player gets the no-internet popup instead.
      if (!SynchronizedTime::IsTimeSynced) {
        Open<NoInternetPopup>();
        return;
      }
      engine::Vector2 position{};
      if (engine::RectTransform* rect = planet.GetRectTransform()) {
        const engine::Vector3 p = rect->transform()->position();
        position = {p.x, p.y};
      }
      if (openPlanetCallback) openPlanetCallback(world, position);
      return;
    }
    case TypeGameEventPlanetState::Finished: {
      if (!SynchronizedTime::IsTimeSynced) {
        Open<NoInternetPopup>();
        return;
      }
      // Shown before the request goes out; the reply runs Init, which reads the planet's state
      // again.
      planet.ShowLoadingData();
      const auto& reward = SpaceMapServices::Get().RewardSeason;
      // The reply may come after the planet is destroyed; the handle is checked before the bare
      // pointer is used.
      engine::Handle<engine::GameObject> alive = planet.GetGameObject()->handle();
      IGameEventPlanet* target = &planet;
      if (reward) reward(world, [alive, target] {
          if (alive) target->Init();
        });
      return;
    }
    case TypeGameEventPlanetState::NoData: {
      NoDataPopup* popup = Open<NoDataPopup>();
      if (!popup) return;
      engine::Handle<engine::GameObject> alive = planet.GetGameObject()->handle();
      IGameEventPlanet* target = &planet;
      subscribe(popup->YesEvent, [this, alive, target] {
        if (alive) ReloadSchedule(*target);
      });
      return;
    }
  }
  // Every case above returns, so just a value outside the three states gets here.
  throw std::logic_error("GameEventPlanetsZone: an event planet in an unknown state");
}

void GameEventPlanetsZone::ReloadSchedule(IGameEventPlanet& planet) {
  const auto& reload = SpaceMapServices::Get().ReloadSeasonSchedule;
  if (!reload) return;
  const int world = planet.GetTypeGameEvent();
  // Cancels the request before this one: its callback shares the flag, finds it false and drops
  // the answer.
  if (waitingReload) *waitingReload = false;
  auto waiting = std::make_shared<bool>(true);
  engine::Handle<GameEventPlanetsZone> self(this);
  const bool started = reload(world, [self, waiting, world] {
    // Stops when the zone is gone, when a newer request or on_destroy has cancelled this one, or
    // when it was already answered. The planets are then found by world number, since Init may
    // have rebuilt the list meanwhile.
    if (!self || !*waiting) return;
    *waiting = false;
    // The zone's planet of that world reads its season again.
    for (std::size_t i = 0; i < self->planets.size(); ++i)
      if (self->planetObjects[i] && self->planets[i]->GetTypeGameEvent() == world) self->planets[i]->Init();
    SpaceMapEvents::SeasonScheduleReloadedEvent.invoke(world);
  });
  // Remembered just for a request that really began, so that the next reload or on_destroy can
  // cancel it.
  if (started) waitingReload = waiting;
}

void GameEventPlanetsZone::ClickAsteroids() {
  const auto [world, start] = SpaceMapServices::GetNextEventSeason();
  // A start of 0 means no coming season is known.
  if (start != 0) {
    if (auto* popup = Open<NextEventSeasonPopup>()) popup->SetData(world, start);
  } else {
    Open<AsteroidsDescriptionPopup>();
  }
}

void GameEventPlanetsZone::ForgetPlanets() {
  for (std::size_t i = 0; i < planets.size(); ++i) {
    // A destroyed planet took its events with it; calling through its pointer would be invalid.
    if (!planetObjects[i]) continue;
    planets[i]->OnStateChangedEvent().remove_all_of(this);
    planets[i]->OnClickEvent().remove_all_of(this);
  }
  planets.clear();
  planetObjects.clear();
}

void GameEventPlanetsZone::on_destroy() {
  ForgetPlanets();
  // Tells a reply still on its way to do nothing.
  if (waitingReload) *waitingReload = false;
}
