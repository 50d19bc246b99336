#pragma once

#include <functional>
#include <optional>

#include "core/values/SDouble.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

class EventDataWrapper;

// A world's egg button: the next egg's price, white while the player holds that much amber and red otherwise, and
// the purchase. It hides while the world's evolution is complete.
class BuyEggButton : public engine::Component {
  ENGINE_COMPONENT(BuyEggButton, "GameEventSystem.BuyEggButton")

 public:
  engine::Handle<engine::Text> priceText;
  engine::Color noAmbersColor{1, 0, 0, 1};
  engine::Color white{1, 1, 1, 1};

  // Once, by the world's controller: its purchase (given the price) and its reward-chest offer.
  void Init(EventDataWrapper* worldData, std::function<void(double price)> successCallback,
            std::function<void()> vAChestCallback);
  void SetNewPrice();
  void Refresh();
  void AmberAmountChanged(double /*delta*/) { Refresh(); }
  // The button's click.
  void TryBuyEgg();
  double GetNextPrice() const { return nextPrice ? nextPrice->Value() : 0; }

  void on_enable() override { Refresh(); }

 private:
  EventDataWrapper* Data() const;

  EventDataWrapper* data = nullptr;
  TypeGameEvent type = TypeGameEvent::WorldOfRaptors;
  std::optional<SDouble> nextPrice;
  std::function<void(double)> successBoughtCallback;
  std::function<void()> vAChestCallback;
  // On the world it was given last.
  engine::Subscription ambersAdded, ambersRemoved, evolutionRestarted;
};
