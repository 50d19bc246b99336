/*
 * Drives the button that sells a world's eggs: it shows the next price, colours it by what the
 * player can afford and hides once the evolution is finished. Init binds it to a world and two
 * callbacks. Amber changes only refresh it, while a purchase or a restarted evolution recalculates
 * the price. The purchase itself is left to the success callback.
 */
#include "events/world/hud/BuyEggButton.h"

#include "engine/core/GameObject.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/Balance.h"
#include "events/world/EventDataWrapper.h"
#include "kit/GameHelper.h"

EventDataWrapper* BuyEggButton::Data() const {
  if (!data || !GameEventSystem::IsLoaded()) return nullptr;
  return GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type) == data ? data : nullptr;
}

void BuyEggButton::Init(EventDataWrapper* worldData, std::function<void(double)> successCallback,
                        std::function<void()> chestCallback) {
  // The old world's subscriptions go first, so a rebind cannot leave two worlds driving one
  // button. A null world ends here with the button unbound.
  ambersAdded.reset();
  ambersRemoved.reset();
  evolutionRestarted.reset();
  nextPrice = SDouble(0);
  data = worldData;
  if (data) type = data->GetTypeGameEvent();
  successBoughtCallback = std::move(successCallback);
  vAChestCallback = std::move(chestCallback);
  if (!data) return;
  auto changed = [this](double delta) { AmberAmountChanged(delta); };
  ambersAdded = data->OnAddAmbersEvent.subscribe(changed);
  ambersRemoved = data->OnRemoveAmbersEvent.subscribe(changed);
  evolutionRestarted = data->OnEvolutionStartedAgainEvent.subscribe([this] { SetNewPrice(); });
  SetNewPrice();
}

void BuyEggButton::SetNewPrice() {
  EventDataWrapper* world = Data();
  if (!world) return;
  // Prices the egg after those already bought: with 4 bought, it asks for the price of number 5.
  nextPrice = SDouble(EventWorld::Balance::GetPriceForEgg(world->AmountOfBoughtEggs() + 1));
  if (priceText) priceText->set_text(GameHelper::FormatPrice(nextPrice->Value(), true));
  Refresh();
}

void BuyEggButton::Refresh() {
  EventDataWrapper* world = Data();
  if (!world || !nextPrice) return;
  // An amount equal to the price counts as enough, as it does in TryBuyEgg.
  if (priceText) priceText->color = nextPrice->Value() <= world->Amber() ? white : noAmbersColor;
  const bool shown = !world->IsEvolutionOnPlanetFinished();
  // Hiding does not end the subscriptions, so a restarted evolution can reach the button and show
  // it again.
  if (game_object()->active_self() != shown) game_object()->set_active(shown);
}

void BuyEggButton::TryBuyEgg() {
  EventDataWrapper* world = Data();
  if (!world || !nextPrice || nextPrice->Value() > world->Amber()) return;
  // The callback gets the price and has to take the amber and count the egg; this class changes
  // neither.
  if (successBoughtCallback) successBoughtCallback(nextPrice->Value());
  // Has to follow the callback, because the new price depends on the updated egg count.
  SetNewPrice();
  // The next egg is out of reach: the reward chest is offered.
  if (Data() && nextPrice->Value() > Data()->Amber() && vAChestCallback) vAChestCallback();
}
