/*
 * Shows a portal on the main board and carries creatures through it into an event world. Planet
 * and region events decide when it is visible, while fixed_update follows the pressed object and
 * takes its release as a drop. Both paths fetch the world's data through Data(), so neither acts
 * on a wrapper that has been replaced.
 */
#include "events/world/Portal.h"

#include <memory>

#include "board/Cat.h"
#include "board/CatsLifeZone.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetItemWrapper.h"
#include "engine/core/Log.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "kit/widgets/MyStandaloneInputModule.h"

namespace {
// Below every creature, above the background.
constexpr int kPortalOrder = -1000;
constexpr float kPixelsPerUnit = 190;
}  // namespace

Portal* Portal::Create(TypeGameEvent world) {
  engine::GameObject* object = engine::GameObject::create("Portal");
  auto* portal = object->add_component<Portal>();
  portal->type = world;
  // The object already exists here, so refusing has to destroy it as well as return null.
  if (!GameEventSystem::IsGameEventInProgress(world)) {
    engine::Object::destroy(object);
    return nullptr;
  }
  auto* sprite = object->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture("board/portal", {256, 256}, kPixelsPerUnit));
  sprite->set_sorting_order(kPortalOrder);
  portal->data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(world);
  if (PlayerData::DataPlanets) {
    portal->subscribe(PlayerData::DataPlanets->OnPlanetStartChanging, [portal] { portal->StartPlanetChanging(); });
    portal->subscribe(PlayerData::DataPlanets->OnPlanetChanged, [portal] { portal->EndPlanetChanging(); });
  }
  // Called for its region subscriptions: if it also shows the portal, the next call hides it
  // again.
  portal->EndPlanetChanging();
  // It always starts hidden.
  portal->SwitchOff();
  return portal;
}

EventDataWrapper* Portal::Data() const {
  // The stored pointer is only compared, never followed, so a wrapper replaced since Create yields
  // null instead of a stale access.
  if (!data || !GameEventSystem::IsLoaded()) return nullptr;
  return GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type) == data ? data : nullptr;
}

void Portal::EndPlanetChanging() {
  // Subscriptions to the previous planet go first, so its region changes can no longer move this
  // portal. With no current planet, none are made.
  regionChanged.reset();
  regionChanging.reset();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (planet) {
    regionChanged = planet->OnRegionChanged.subscribe([this] { CheckPortalVisible(); });
    regionChanging = planet->OnStartRegionChanging.subscribe([this] { SwitchOff(); });
  }
  CheckPortalVisible();
}

void Portal::StartPlanetChanging() {
  regionChanged.reset();
  regionChanging.reset();
  SwitchOff();
}

void Portal::CheckPortalVisible() {
  EventDataWrapper* world = Data();
  // Returning here leaves the visibility as it was. Planet and region ids count from zero, hence 0
  // and 1 below.
  if (!world || world->IsAmountOfBoughtFirstCreaturesMax()) return;
  PlanetItemWrapper* current = CurrentPlanet();
  // It never hides itself here: leaving the region does.
  if (current && current->GetIdPlanet() == 0 && current->GetIdCurrentRegion() == 1) SwitchOn();
}

void Portal::SwitchOn() {
  const engine::Vector3 min = CatsLifeZone::GetMinPointOfCatsLifeZone();
  const engine::Vector3 max = CatsLifeZone::GetMaxPointOfCatsLifeZone();
  // Worked out at each showing from the current area. With x from -5 to 5 and y from -4 to 4, it
  // stands at 2.8, -2.24.
  transform()->set_position({min.x + (max.x - min.x) * ShareX, min.y + (max.y - min.y) * ShareY, 0});
  game_object()->set_active(true);
}

void Portal::SwitchOff() {
  game_object()->set_active(false);
  // Forgets a creature still held, so its release is not judged against a portal that has gone.
  lastSelectedObject.reset();
}

void Portal::fixed_update() {
  MyStandaloneInputModule* input = MyStandaloneInputModule::Instatce();
  engine::GameObject* selected = input ? input->CurrentPressedObject() : nullptr;
  if (selected) {
    lastSelectedObject = selected->handle();
    return;
  }
  if (!lastSelectedObject) return;
  // Once, in the first step after the player let go.
  engine::Handle<engine::GameObject> released = lastSelectedObject;
  lastSelectedObject.reset();
  if (released->compare_tag(CreatureTag)) CheckMergeWithTeleport(*released);
}

void Portal::CheckMergeWithTeleport(engine::GameObject& released) {
  engine::Log::info("CHECK PORTAL");
  const engine::Vector3 here = transform()->position();
  const engine::Vector3 there = released.transform().position();
  const float dx = here.x - there.x, dy = here.y - there.y;
  // The limit is squared, so the reach is about 1.41 units: an offset of 1, 1 gives 2 and passes,
  // while 1.5, 0 gives 2.25 and fails. Depth is ignored.
  if (dx * dx + dy * dy > MaxSquaredDistance) return;
  Cat* cat = released.get_component<Cat>();
  EventDataWrapper* world = Data();
  // All refusals come before the kill, so a creature is not lost when there is no world to receive
  // it.
  if (!cat || !world || cat->IsMergingCat() || cat->GetId() != TakenCreatureId) return;
  cat->KillCreature();
  const engine::Vector2 at = CatsLifeZone::GetRandomVector2();
  world->AddNewCreature(std::make_shared<WorldCreatureItem>(WorldCreatureItem{0, MyVector3(at.x, at.y, 0)}));
  world->AddAmountOfFirstCreatures();
}
