#pragma once

#include "core/sound/SoundName.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"

class BuyForDiamondsScenario;
namespace engine {
class CircleCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The box with a diamond label that drops onto the board for a young player's first diamonds. A tap, or the start
// of a drag, opens it: it shrinks away and tells its scenario. A lower box is drawn in front.
class DiamondBox : public engine::Component,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
  ENGINE_COMPONENT(DiamondBox, "Tutorial.DiamondBox")

 public:
  static constexpr float ShrinkSeconds = 0.9f;
  static constexpr float DepthStep = 0.1f;
  static constexpr int FrontOrder = 20004;

  engine::Handle<BuyForDiamondsScenario> scenario;
  engine::Handle<engine::CircleCollider2D> collider;
  engine::Handle<engine::SpriteRenderer> boxRenderer;
  engine::Handle<engine::SpriteRenderer> labelRenderer;
  SoundName openStoreBoxSound = "store_box_open";

  // The box (hidden) under the board's objects, resting at `restY`.
  static DiamondBox* Build(engine::Transform* parent, float restY);

  float LastYPosition() const { return lastYPosition; }

  void awake() override;
  void fixed_update() override;
  void on_pointer_click(engine::PointerEventData& data) override;
  void on_begin_drag(engine::PointerEventData& data) override;
  void on_drag(engine::PointerEventData& /*data*/) override {}
  void on_end_drag(engine::PointerEventData& /*data*/) override {}
  void on_destroy() override { shrink.kill(); }

 private:
  void Open(bool dragged);
  void UpdateDepth();

  float lastYPosition = 0;
  engine::Tween shrink;
};
