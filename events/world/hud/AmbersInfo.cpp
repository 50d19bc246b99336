/*
 * Keeps a world's amber panel in step with the amber held and the rate earned. Bind drops the
 * previous world, subscribes to the new one and draws both values at once; after that the events
 * trigger the refreshes. Forget undoes the subscriptions, both on rebinding and on destruction.
 */
#include "events/world/hud/AmbersInfo.h"

#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "kit/GameHelper.h"

EventDataWrapper* AmbersInfo::Data() const {
  if (!data || !GameEventSystem::IsLoaded()) return nullptr;
  // A mismatch means the cached wrapper is no longer the current one, so callers get null and
  // leave it untouched.
  return GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type) == data ? data : nullptr;
}

void AmbersInfo::Bind(TypeGameEvent world) {
  // Must run before type and data change, since Forget finds the old wrapper through both.
  Forget();
  type = world;
  data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(world);
  if (!data) return;
  // Guarded: a panel of a world never opened was never woken and hears no on_destroy.
  engine::Handle<AmbersInfo> self(this);
  auto changed = [self](double delta) {
    if (self) self->AmberAmountChanged(delta);
  };
  // Registered under this panel's address, the key by which Forget removes them.
  data->OnAddAmbersEvent.add(this, changed);
  data->OnRemoveAmbersEvent.add(this, changed);
  if (AmberPerSecond* rate = data->GetAmberPerSecond())
    rate->OnAmberPerSecondChangedEvent.add(this, [self] {
      if (self) self->RefreshAmbersPerSecond();
    });
  RefreshAmbers();
  RefreshAmbersPerSecond();
}

void AmbersInfo::RefreshAmbers() {
  EventDataWrapper* world = Data();
  if (world && nowAmberInfoText) nowAmberInfoText->set_text(GameHelper::FormatPrice(world->Amber(), true));
}

void AmbersInfo::RefreshAmbersPerSecond() {
  EventDataWrapper* world = Data();
  if (!world) return;
  const double rate = world->GetAmberPerSecondValue();
  // At a rate of 0, or once the limit of bought first creatures is reached, both store buttons are
  // disabled and the plus is hidden. The rate text is still updated.
  const bool usable = rate != 0 && !world->IsAmountOfBoughtFirstCreaturesMax();
  for (const engine::Handle<engine::Button>& button : {storeButton, storeButton2})
    if (button) button->interactable = usable;
  if (storePlus) storePlus->set_active(usable);
  if (ambersPerSecondInfoText) ambersPerSecondInfoText->set_text(GameHelper::FormatPrice(rate, true));
}

void AmbersInfo::Forget() {
  // If the wrapper was replaced, there is nothing to unsubscribe from and only the pointer is
  // dropped.
  if (EventDataWrapper* world = Data()) {
    world->OnAddAmbersEvent.remove_all_of(this);
    world->OnRemoveAmbersEvent.remove_all_of(this);
    if (AmberPerSecond* rate = world->GetAmberPerSecond()) rate->OnAmberPerSecondChangedEvent.remove_all_of(this);
  }
  data = nullptr;
}

void AmbersInfo::on_destroy() { Forget(); }
