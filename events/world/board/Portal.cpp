/*
 * Trades a creature released near the portal on the main board for a new record in an event
 * world's save. start() listens for planet changes, each change moves the region listeners to the
 * current planet, and those events turn the picture on or off. While the picture is on,
 * fixed_update remembers the pressed object and passes it to CheckMergeWithTeleport once the press
 * ends. The picture's active state is itself the on/off state, and the portal's own object stays
 * active so that it can be switched on again.
 */
#include "events/world/board/Portal.h"

#include "board/Cat.h"
#include "board/CatsLifeZone.h"
#include "board/PlanetArt.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/WorldCreatureItem.h"

namespace {
// On the right of the region, above the creatures' middle.
const engine::Vector3 kPlace{1.75f, 1.25f, 0};
// The glow draws at this order and the ring one above it, so the ring stays in front.
constexpr int kPortalOrder = 19000;
}  // namespace

Portal* Portal::Create(TypeGameEvent world) {
  // With the main board's objects, so it goes when they are hidden (the space map, an event world).
  engine::GameObject* objects = engine::GameObject::find("GameObjects");
  engine::GameObject* root = engine::GameObject::create("Portal", objects ? &objects->transform() : nullptr);
  root->transform().set_local_position(kPlace);
  auto* portal = root->add_component<Portal>();
  portal->world = world;
  engine::GameObject* view = engine::GameObject::create("View", &root->transform());
  auto* glow = view->add_component<engine::SpriteRenderer>(PlanetArt::BoardPicture("effects/glow", {64, 64}, 40));
  glow->set_color({0.62f, 0.35f, 1, 0.9f});
  glow->set_sorting_order(kPortalOrder);
  engine::GameObject* ringObject = engine::GameObject::create("Ring", &view->transform());
  auto* ring =
      ringObject->add_component<engine::SpriteRenderer>(PlanetArt::BoardPicture("effects/ring", {128, 128}, 100));
  ring->set_color({0.85f, 0.7f, 1, 1});
  ring->set_sorting_order(kPortalOrder + 1);
  portal->view = view->handle();
  return portal;
}

EventDataWrapper* Portal::Data() const {
  return GameEventSystem::IsLoaded() ? GameEventSystem::GetGameEventDataAs<EventDataWrapper>(world) : nullptr;
}

void Portal::start() {
  if (!GameEventSystem::IsGameEventInProgress(world)) {
    engine::Object::destroy(game_object());
    return;
  }
  if (PlayerPlanetsDataWrapper* planets = PlayerData::DataPlanets.get()) {
    planets->OnPlanetStartChanging.add(this, [this] { StartPlanetChanging(); });
    planets->OnPlanetChanged.add(this, [this] { EndPlanetChanging(); });
  }
  // Called directly to follow the planet that is already current, for which no change event is
  // due. SwitchOff comes last, so the portal starts hidden whatever this call found.
  EndPlanetChanging();
  SwitchOff();
}

void Portal::StopWatchingPlanet() {
  // Looked up again: the planets may have been read anew since (a reloaded save), and the old ones are gone.
  PlanetItemWrapper* planet =
      watchedPlanet >= 0 && PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(watchedPlanet) : nullptr;
  if (planet) {
    planet->OnRegionChanged.remove_all_of(this);
    planet->OnStartRegionChanging.remove_all_of(this);
  }
  // With no planet followed, a second call does nothing, so the callers need not check first.
  watchedPlanet = -1;
}

void Portal::EndPlanetChanging() {
  // The old listeners go first, so a change that ends on the same planet does not leave its
  // handlers added twice.
  StopWatchingPlanet();
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (planet) {
    watchedPlanet = planet->GetIdPlanet();
    planet->OnRegionChanged.add(this, [this] { CheckPortalVisible(); });
    planet->OnStartRegionChanging.add(this, [this] { SwitchOff(); });
  }
  CheckPortalVisible();
}

void Portal::StartPlanetChanging() {
  StopWatchingPlanet();
  SwitchOff();
}

void Portal::CheckPortalVisible() {
  EventDataWrapper* data = Data();
  // Once the limit of creatures sent over is reached, the portal is no longer switched on.
  if (!data || data->IsAmountOfBoughtFirstCreaturesMax()) return;
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  // It never hides itself here: leaving the region does.
  if (planet && planet->GetIdPlanet() == PlanetId && planet->GetIdCurrentRegion() == RegionId) SwitchOn();
}

bool Portal::IsOn() const { return view && view->active_self(); }

void Portal::SwitchOn() {
  if (engine::GameObject* v = view.get()) v->set_active(true);
}

void Portal::SwitchOff() {
  if (engine::GameObject* v = view.get()) v->set_active(false);
  // The held object is forgotten, so a creature pressed while the portal disappears cannot go
  // through when it is next on.
  lastSelectedObject.reset();
}

void Portal::fixed_update() {
  if (!IsOn()) return;
  engine::Handle<engine::GameObject> selected = engine::EventSystem::instance().current_pressed();
  // While something is pressed it is just remembered. If a cat is held for three steps and let go
  // before the fourth, the fourth finds nothing pressed and tests the cat where it was dropped.
  if (selected) {
    lastSelectedObject = selected;
    return;
  }
  if (engine::GameObject* released = lastSelectedObject.get()) {
    // Once, in the first step after the player let go.
    if (released->get_component<Cat>()) CheckMergeWithTeleport(*released);
  }
  lastSelectedObject.reset();
}

void Portal::CheckMergeWithTeleport(engine::GameObject& released) {
  engine::Log::info("CHECK PORTAL");
  engine::Vector3 d = transform()->position() - released.transform().position();
  d.z = 0;
  // Both sides are squared, so a Reach of 2 is about 1.41 units: a drop 1 across and 1 up gives 2
  // and counts, one 1.5 across gives 2.25 and does not.
  if (d.x * d.x + d.y * d.y > Reach) return;
  Cat* cat = released.get_component<Cat>();
  if (!cat || cat->IsMergingCat() || cat->GetId() != TakenLevel) return;
  EventDataWrapper* data = Data();
  // The save is checked before the creature is killed, so the player does not lose it without
  // getting one in the world.
  if (!data) return;
  cat->KillCreature();
  const engine::Vector2 at = CatsLifeZone::GetRandomVector2();
  // This adds a record and no board object; the creature appears when the world loads its
  // elements. The count raised next is what later keeps the portal from switching on.
  data->AddNewCreature(std::make_shared<WorldCreatureItem>(WorldCreatureItem{0, MyVector3(at.x, at.y, 0)}));
  data->AddAmountOfFirstCreatures();
}

void Portal::on_disable() { lastSelectedObject.reset(); }

// The planet data can outlive the portal and its handlers capture this, so they are removed here.
void Portal::on_destroy() {
  if (PlayerPlanetsDataWrapper* planets = PlayerData::DataPlanets.get()) {
    planets->OnPlanetStartChanging.remove_all_of(this);
    planets->OnPlanetChanged.remove_all_of(this);
  }
  StopWatchingPlanet();
}
