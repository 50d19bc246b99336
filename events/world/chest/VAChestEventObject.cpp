/*
 * Limits how often the base class's chest may fly: ShowChest counts the flights and refuses more
 * than MaxFlights, and start() begins the count at zero with the chest landed.
 */
#include "events/world/chest/VAChestEventObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/world/chest/VAChestEventPopup.h"
#include "kit/IMainScreen.h"

VAChestEventObject* VAChestEventObject::Build(engine::Transform& parent, TypeGameEvent type) {
  engine::GameObject* object = engine::GameObject::create("VAChestEvent", &parent);
  auto* chest = object->add_component<VAChestEventObject>();
  chest->typeGameEvent = type;
  chest->BuildParts();
  return chest;
}

void VAChestEventObject::start() {
  Land();
  countOfUse = 0;
  if (IMainScreen* gui = IMainScreen::Instance())
    subscribe(gui->OnOpenSpaceScreenEvent, [this] { CancelAnimatedChest(); });
}

void VAChestEventObject::ShowChest() {
  if (countOfUse >= MaxFlights) return;
  countOfUse += 1;
  StartFlight();
}

// A chest that is not flying keeps its count, so opening the space screen after both flights does
// not allow more.
void VAChestEventObject::CancelAnimatedChest() {
  if (!IsShown()) return;
  RestartChest();
  countOfUse = 0;
}

void VAChestEventObject::OpenOffer() { VAChestEventPopup::Open(typeGameEvent); }

void VAChestEventObject::on_destroy() { FlyingVideoChest::on_destroy(); }
