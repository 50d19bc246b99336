#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class EventWorldController;
namespace engine {
class RectTransform;
}

// The least a player needs on a world's screen until its full interface is built: the amber held, the egg button
// with the next egg's price (red while the amber does not reach it) and the way back to the space map.
class EventWorldBasicHud : public engine::Component {
  ENGINE_COMPONENT(EventWorldBasicHud, "GameEventSystem.GameEvents.EventWorldBasicHud")

 public:
  static inline const engine::Color PriceColor = engine::Color::white();
  static inline const engine::Color TooDearColor{1, 0.3f, 0.25f, 1};

  engine::Handle<EventWorldController> controller;
  engine::Handle<engine::Text> amberText;
  engine::Handle<engine::Text> priceText;

  // Under `hud`: "AmberText", "EggButton" (its "Price") and "CloseButton".
  static EventWorldBasicHud* Build(engine::RectTransform& hud, EventWorldController& controller);

  void Refresh();
  void ClickEgg();

  void on_enable() override { Refresh(); }
  void update() override { Refresh(); }
};
