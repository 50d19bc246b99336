#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class SpaceStoreShip;

// What the diamond sinks put on the space screen, under one object ("NewCurrencySinks") the space map holds: the
// roulette ship and the trading ship. The trading ship shows while the experiment "NewCurrencySinks" is active;
// the roulette ship starts hidden and the space map shows it once the player has started a first mission.
class SpaceSinksPanel : public engine::Component {
  ENGINE_COMPONENT(SpaceSinksPanel, "Experiments.NewCurrencySinks.SpaceSinksPanel")

 public:
  static constexpr const char* ObjectName = "NewCurrencySinks";

  // Made stretched over `parent`.
  static SpaceSinksPanel* Build(engine::RectTransform& parent);

  engine::Handle<engine::GameObject> rouletteButton;
  engine::Handle<engine::ui::Image> rouletteArrow;
  engine::Handle<engine::Transform> rouletteEngine;
  engine::Handle<SpaceStoreShip> ship;

  void on_enable() override;
};
