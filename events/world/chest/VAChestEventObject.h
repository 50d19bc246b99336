#pragma once

#include "core/sound/SoundName.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "events/world/TypeGameEvent.h"

namespace engine {
class CircleCollider2D;
}

// The reward chest that flies slowly over an event world's board after an egg purchase leaves the player short;
// a tap (or the start of a drag) opens its offer. At most two flights a run, unless the space map opens during a
// flight, which takes the chest away and allows two more.
class VAChestEventObject : public engine::Component,
                           public engine::IPointerClickHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
  ENGINE_COMPONENT(VAChestEventObject, "GameEventSystem.VAChestEventObject")

 public:
  static constexpr float FlightSeconds = 20;
  static constexpr double MaxFlights = 2;
  static constexpr int SortingOrder = 32000;

  // Built under parent (the world's board).
  static VAChestEventObject* Build(engine::Transform& parent, TypeGameEvent type);

  SoundName openStoreBoxSound = "store_box_open";
  engine::Handle<engine::SpriteRenderer> renderer;
  engine::Handle<engine::SpriteRenderer> rendererEngineFire;
  engine::Handle<engine::Transform> engineFire;
  engine::Handle<engine::Transform> blickObject;
  engine::Handle<engine::GameObject> gameBlickObject;
  engine::Handle<engine::GameObject> diamondsShine;
  engine::Handle<engine::CircleCollider2D> collider;
  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;
  float positionLeftX = -3.6f, positionLeftY = 0.6f;
  float positionRightX = 3.6f, positionRightY = 2.2f;
  engine::Vector2 fromPosition{-0.6f, 0.4f}, toPosition{0.6f, -0.4f};
  float timeMove = 0.6f, timePause = 1.2f;

  // Flights started since the last reset.
  double CountOfUse() const { return countOfUse; }
  bool IsShown() const { return renderer && renderer->game_object()->active_self(); }

  // After a purchase that leaves the player short.
  void ShowChest();
  void RestartChest();
  void CancelAnimatedChest();

  void start() override;
  void on_destroy() override;
  void on_pointer_click(engine::PointerEventData& data) override;
  void on_begin_drag(engine::PointerEventData& data) override;
  void on_drag(engine::PointerEventData& /*data*/) override {}
  void on_end_drag(engine::PointerEventData& /*data*/) override {}

 private:
  void RunAnimation();
  void StartGlaring();
  void StopGlaring();
  void SetShown(bool shown);
  void Open();

  double countOfUse = 0;
  engine::Tween moveX;
  engine::Tween moveY;
  engine::Tween flame;
  engine::Tween glaringTween;
};
