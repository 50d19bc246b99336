#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class SpaceStoreShip;

// What the diamond sinks put on the space screen: the trading ship, under one object ("NewCurrencySinks") the space
// map holds, and the roulette ship in a berth of its own on the map. The trading ship shows while the experiment
// "NewCurrencySinks" is active; the roulette ship starts hidden and the space map shows it once the player has
// started a first mission.
class SpaceSinksPanel : public engine::Component {
  ENGINE_COMPONENT(SpaceSinksPanel, "Experiments.NewCurrencySinks.SpaceSinksPanel")

 public:
  static constexpr const char* ObjectName = "NewCurrencySinks";

  // Made stretched over `parent`; the roulette ship's berth stands at `roulettePosition` from the centre of
  // `rouletteParent`.
  static SpaceSinksPanel* Build(engine::RectTransform& parent, engine::RectTransform& rouletteParent,
                                engine::Vector2 roulettePosition);

  engine::Handle<engine::GameObject> rouletteButton;
  engine::Handle<engine::ui::Image> rouletteArrow;
  engine::Handle<engine::Transform> rouletteEngine;
  engine::Handle<SpaceStoreShip> ship;

  void on_enable() override;
};
