#pragma once

#include "core/sound/SoundName.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace engine {
class CircleCollider2D;
}

// A chest with an engine flame that flies across a board and opens its offer of a prize for a video when tapped
// (or when a drag starts on it): the main board's and the event worlds'. What starts a flight and what the offer
// gives is the owner's.
class FlyingVideoChest : public engine::Component,
                         public engine::IPointerClickHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
 public:
  static constexpr float FlightSeconds = 20;
  static constexpr int SortingOrder = 32000;

  SoundName openStoreBoxSound = "store_box_open";
  engine::Handle<engine::SpriteRenderer> renderer;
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

  bool IsFlying() const { return flying; }

  void on_destroy() override;
  void on_pointer_click(engine::PointerEventData& data) override;
  void on_begin_drag(engine::PointerEventData& data) override;
  void on_drag(engine::PointerEventData& /*data*/) override {}
  void on_end_drag(engine::PointerEventData& /*data*/) override {}

 protected:
  // The chest's pictures and collider on its own object, at the left.
  void BuildParts();
  // From the left to the right in FlightSeconds, shown, its flame pulsing and its glare sweeping; it lands at
  // the end.
  void StartFlight();
  // Back at the left, hidden, the glare stopped.
  void Land();
  // A tap on the flying chest: after its sound and before it lands.
  virtual void OpenOffer() = 0;
  // Each landing, the end of a flight included.
  virtual void Landed() {}

 private:
  void StartGlare();
  void SetShown(bool shown);
  void Tapped();

  bool flying = false;
  engine::Tween moveX;
  engine::Tween moveY;
  engine::Tween flame;
  engine::Tween glaringTween;
};
