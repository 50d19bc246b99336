#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// The trading ship that crosses the space screen from bottom to top, from the second session on and at least
// three minutes after its last flight ended; a tap on it opens its popup.
class SpaceStoreShip : public engine::Component {
  ENGINE_COMPONENT(SpaceStoreShip, "Experiments.NewCurrencySinks.SpaceStoreShip")

 public:
  static constexpr float FlightSeconds = 30;
  static constexpr float SwayX = -300;
  static constexpr float SwaySeconds = 5;
  static constexpr float ThrustersScale = 1.5f;
  static constexpr float ThrustersSeconds = 0.8f;

  engine::Handle<engine::RectTransform> shipTransform;
  engine::Handle<engine::RectTransform> shipThrusters;
  engine::Vector2 startPoint{0, -2140};
  engine::Vector2 endPoint{0, 2140};

  bool IsMoving() const { return isMoving; }
  // A tap on the ship.
  void OpenPopup();

  void fixed_update() override;
  void on_destroy() override;

 private:
  void StartMoving();
  void StopMoving();

  bool isMoving = false;
  engine::Tween flight;
  engine::Tween sway;
  engine::Tween thrusters;
};
