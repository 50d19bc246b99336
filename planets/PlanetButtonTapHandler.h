#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"

// Taps on a planet's picture: a press that moved further than a little (the map being dragged) is no tap.
class PlanetButtonTapHandler : public engine::Component,
                               public engine::IPointerClickHandler,
                               public engine::IPointerUpHandler {
  ENGINE_COMPONENT(PlanetButtonTapHandler, "PlanetButtonTapHandler")

 public:
  // Squared pointer movement since the press above which a release is a drag.
  static constexpr float MaxSquaredMovement = 60;

  static bool IsTap(const engine::PointerEventData& data);

  void SetActionOnPointerClick(std::function<void()> onClick) { action = std::move(onClick); }
  void on_pointer_click(engine::PointerEventData& data) override;
  // The release of a tap on the picture is the click's: the button around it must not count it again.
  void on_pointer_up(engine::PointerEventData& /*data*/) override {}

 private:
  std::function<void()> action;
};
