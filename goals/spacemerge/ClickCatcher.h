#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace SpaceMergeMinigame {

// Turns a tap on its object into the world point under it, for the minigame's controller.
class ClickCatcher : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(ClickCatcher, "SpaceMergeMinigame.ClickCatcher")

 public:
  void SetCallback(std::function<void(engine::Vector3)> callback) { onClick = std::move(callback); }
  void on_pointer_click(engine::PointerEventData& data) override;

 private:
  std::function<void(engine::Vector3)> onClick;
};

}  // namespace SpaceMergeMinigame
