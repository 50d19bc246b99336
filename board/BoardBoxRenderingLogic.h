#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

// The picture of a box on the board (store box or creature-pack box): its opacity, its fade-out and its place in
// the board's drawing order (lower on the board draws in front).
class BoardBoxRenderingLogic : public engine::Component {
 public:
  // A fade-out has ended.
  engine::Event<> HidEvent;

  engine::Handle<engine::SpriteRenderer> boxRenderer;

  void Init() { lastYPosition = 0; }
  void Show();
  void Hide(float timeHidding);
  void SetAlpha(float alpha);
  void ChangedPosition();
  void fixed_update() override;
  void on_disable() override { hiding.kill(); }

 private:
  float lastYPosition = 0;
  engine::Tween hiding;
};

class StoreBoxRenderingLogic : public BoardBoxRenderingLogic {
  ENGINE_COMPONENT(StoreBoxRenderingLogic, "StoreBoxRenderingLogic")
};

class CreaturePackBoxRendererLogic : public BoardBoxRenderingLogic {
  ENGINE_COMPONENT(CreaturePackBoxRendererLogic, "CreaturePackBoxRendererLogic")
};
