#pragma once

#include "core/sound/SoundName.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "ui/effects/VisibleOfRendererWatcher.h"

namespace engine {
class CircleCollider2D;
}

// The chest with an engine flame that flies across the board every three to five minutes; a tap (or the start
// of a drag) opens its offer of a random reward for a video. In the first session it waits until the board
// holds creatures 3 and 4 (or two 4s); later sessions see it 25 s after the board starts. It shares a 60 s pause
// with the creature-upgrade mark (the saved timer UpgradeCreatureAndChestDelay).
class VAChestGameObject : public engine::Component,
                          public engine::IPointerClickHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
  ENGINE_COMPONENT(VAChestGameObject, "Experiments.VAChestGameObject")

 public:
  static constexpr float FirstDelaySeconds = 25;
  static constexpr float MinDelayMinutes = 3;
  static constexpr float MaxDelayMinutes = 5;
  static constexpr double SharedPauseSeconds = 60;
  static constexpr float FlightSeconds = 20;
  static constexpr int SortingOrder = 32000;

  // Made in the main scene beside the board.
  static VAChestGameObject* Build();
  static VAChestGameObject* Instance() { return instance.get(); }

  SoundName openStoreBoxSound = "store_box_open";
  engine::Handle<engine::SpriteRenderer> renderer;
  // Whether the chest is in the camera's view.
  engine::Handle<VisibleOfRendererWatcher> rendererWatcher;
  engine::Handle<engine::SpriteRenderer> rendererEngineFire;
  engine::Handle<engine::Transform> engineFire;
  engine::Handle<engine::Transform> blickObject;
  engine::Handle<engine::GameObject> gameBlickObject;
  engine::Handle<engine::GameObject> diamondsShine;
  engine::Handle<engine::CircleCollider2D> collider;
  float positionLeftX = -3.6f, positionLeftY = 0.6f;
  float positionRightX = 3.6f, positionRightY = 2.2f;
  engine::Vector2 fromPosition{-0.6f, 0.4f}, toPosition{0.6f, -0.4f};
  float timeMove = 0.6f, timePause = 1.2f;

  bool IsActiveChest() const { return isActiveChest; }
  bool IsReadyToUse() const { return readyToUse; }
  // Seconds after the last start, flight or reset before the next flight.
  float DelayTime() const { return delayTime; }

  void start() override;
  void fixed_update() override;
  void on_destroy() override;
  void on_pointer_click(engine::PointerEventData& data) override;
  void on_begin_drag(engine::PointerEventData& data) override;
  void on_drag(engine::PointerEventData& /*data*/) override {}
  void on_end_drag(engine::PointerEventData& /*data*/) override {}

  // The flight itself, whatever the trigger says.
  void Fly();
  void ResetChest();

 private:
  void Tapped();
  void MergedHandler();
  void StartGlare();
  void SetShown(bool shown);

  double lastTime = 0;
  float delayTime = 0;
  bool isActiveChest = false;
  bool readyToUse = false;
  engine::Tween moveX;
  engine::Tween moveY;
  engine::Tween flame;
  engine::Tween glaringTween;

  static inline engine::Handle<VAChestGameObject> instance;
};
