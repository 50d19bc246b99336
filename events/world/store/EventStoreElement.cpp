/*
 * Prices a store tile from the world's current amber income and guards its buy button. Init fills
 * in the price and subscribes the buyer, Refresh recomputes the amount, and Select latches the
 * tile until BuyFinished or AnimateFinished frees it.
 */
#include "events/world/store/EventStoreElement.h"

#include <cmath>

#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "kit/GameHelper.h"

// Zero when events are not loaded or the world has no data. An income of 2.5 with a factor of 1800
// gives 4500.
double EventStoreElement::AmberValue() const {
  if (!GameEventSystem::IsLoaded()) return 0;
  const auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(world);
  return data ? data->GetAmberPerSecondValue() * factor : 0;
}

// 2.5 shows as 2 and 3.5 as 4.
double EventStoreElement::ShownAmber(double amber) {
  // The default rounding mode takes halves to the even neighbour.
  return std::nearbyint(amber);
}

void EventStoreElement::Init(std::function<void(EventStoreElement*)> onClick) {
  if (diamondPriceText) diamondPriceText->set_text(GameHelper::FormatPrice(diamondPrice, true));
  if (onClick) OnClicked.add(std::move(onClick));
  Refresh();
}

void EventStoreElement::SetEnabled(bool enabled) {
  if (buyButtonBackImage) buyButtonBackImage->sprite = enabled ? unlockedButtonSprite : lockedButtonSprite;
  if (buyButtonComponent) buyButtonComponent->interactable = enabled;
}

void EventStoreElement::Refresh() {
  SetEnabled(true);
  if (amberCountText) amberCountText->set_text(GameHelper::FormatPrice(ShownAmber(AmberValue()), false));
}

void EventStoreElement::Select() {
  if (disabled) return;
  // Latched before the event goes out, so a second Select during the handlers is ignored.
  disabled = true;
  OnClicked.invoke(this);
}

void EventStoreElement::AnimateFinished() {
  if (highlightImage) highlightImage->set_alpha(0);
  disabled = false;
}
