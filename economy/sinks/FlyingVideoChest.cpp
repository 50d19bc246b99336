/*
 * Flies a chest across the board on tweens and ends each flight in one place, Land, whether the
 * path ran out or a tap cut it short. A subclass calls BuildParts first, then StartFlight, and
 * gets OpenOffer and Landed back. The flying flag ties it together: it lets a tap through, keeps
 * the glare repeating and is cleared by Land.
 */
#include "economy/sinks/FlyingVideoChest.h"

#include "board/PlanetArt.h"
#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
// The order given against SortingOrder makes the layers: the flame one below the chest, the glare
// and the star one above.
engine::SpriteRenderer* Sprite(engine::GameObject& parent, const char* name, const char* picture, float pixels,
                               int order) {
  engine::GameObject* object = engine::GameObject::create(name, &parent.transform());
  auto* sprite = object->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture(picture, {pixels, pixels}, PlanetArt::CapsulePixelsPerUnit));
  sprite->set_sorting_order(order);
  return sprite;
}
}  // namespace

void FlyingVideoChest::BuildParts() {
  engine::GameObject& object = *game_object();
  renderer = engine::Handle<engine::SpriteRenderer>(Sprite(object, "Chest", "board/premium-box", 192, SortingOrder));
  engine::SpriteRenderer* fire = Sprite(object, "EngineFire", "effects/glow", 64, SortingOrder - 1);
  fire->set_color({1, 0.55f, 0.15f, 1});
  // Behind the chest as it flies to the right.
  fire->transform()->set_local_position({-0.6f, -0.05f, 0});
  fire->transform()->set_local_scale({3, 3, 1});
  rendererEngineFire = engine::Handle<engine::SpriteRenderer>(fire);
  engineFire = fire->transform()->handle<engine::Transform>();
  engine::SpriteRenderer* blick = Sprite(object, "Blick", "effects/sparkle", 64, SortingOrder + 1);
  blickObject = blick->transform()->handle<engine::Transform>();
  gameBlickObject = blick->game_object()->handle();
  engine::SpriteRenderer* shine = Sprite(object, "Shine", "effects/star", 64, SortingOrder + 1);
  shine->transform()->set_local_position({0.3f, 0.35f, 0});
  diamondsShine = shine->game_object()->handle();
  collider = engine::Handle<engine::CircleCollider2D>(object.add_component<engine::CircleCollider2D>(0.5f));
  object.transform().set_local_position({positionLeftX, positionLeftY, 0});
}

void FlyingVideoChest::StartFlight() {
  flying = true;
  // A restart in mid-flight replaces the running tweens. The position is not reset here, so a
  // start from the left relies on BuildParts or Land having put the chest there.
  moveX.kill();
  moveY.kill();
  flame.kill();
  engine::Transform& t = *transform();
  engine::Handle<FlyingVideoChest> self(this);
  // With the default positions x runs evenly, 7.2 units in 20 seconds or 0.36 a second, while y
  // eases, so the climb is an S curve. Both last equally long, so the end of y alone can land the
  // chest.
  moveX = engine::tweens::move_local_x(t, positionRightX, FlightSeconds).with_ease(engine::Ease::Linear);
  moveY = engine::tweens::move_local_y(t, positionRightY, FlightSeconds)
              .with_ease(engine::Ease::InOutQuad)
              .on_complete([self] {
                if (self) self->Land();
              });
  SetShown(true);
  if (engine::Transform* fire = engineFire.get())
    flame = engine::tweens::scale_y(*fire, 0.4f, 1)
                .with_ease(engine::Ease::OutCubic)
                .with_loops(-1, engine::LoopType::Yoyo);
  StartGlare();
}

void FlyingVideoChest::StartGlare() {
  engine::Transform* glare = blickObject.get();
  // One sweep at a time: a wait of 1.2 seconds and a move of 0.6 make about 11 sweeps in a 20
  // second flight.
  if (!glare || glaringTween.is_active()) return;
  glare->set_local_position({fromPosition.x, fromPosition.y, 0});
  engine::Handle<FlyingVideoChest> self(this);
  glaringTween = engine::tweens::move_local(*glare, {toPosition.x, toPosition.y, 0}, timeMove)
                     .with_delay(timePause)
                     .on_complete([self] {
                       if (!self) return;
                       // Cleared before the next call, whose is_active check could otherwise still
                       // see this finishing tween and end the sweeps.
                       self->glaringTween = {};
                       if (self->flying) self->StartGlare();
                     });
}

void FlyingVideoChest::Land() {
  flying = false;
  moveX.kill();
  moveY.kill();
  flame.kill();
  engine::Transform& t = *transform();
  t.set_local_position({positionLeftX, positionLeftY, t.local_position().z});
  SetShown(false);
  glaringTween.kill();
  glaringTween = {};
  if (engine::Transform* glare = blickObject.get()) glare->set_local_position({fromPosition.x, fromPosition.y, 0});
  // Comes last, with the chest reset and flying false, so an override can start the next flight
  // from here.
  Landed();
}

// Switches the child objects and the collider; the component's own object stays active.
void FlyingVideoChest::SetShown(bool shown) {
  if (renderer) renderer->game_object()->set_active(shown);
  if (rendererEngineFire) rendererEngineFire->game_object()->set_active(shown);
  if (gameBlickObject) gameBlickObject->set_active(shown);
  if (diamondsShine) diamondsShine->set_active(shown);
  // A chest that does not fly takes no touches.
  if (collider) collider->set_enabled(shown);
}

void FlyingVideoChest::Tapped() {
  // One gesture can raise both a click and a drag. The first clears flying through Land, so the
  // second does nothing.
  if (!flying) return;
  SoundController::Play2D(openStoreBoxSound.Name);
  OpenOffer();
  Land();
}

void FlyingVideoChest::on_pointer_click(engine::PointerEventData& /*data*/) { Tapped(); }

void FlyingVideoChest::on_begin_drag(engine::PointerEventData& /*data*/) { Tapped(); }

void FlyingVideoChest::on_destroy() {
  moveX.kill();
  moveY.kill();
  flame.kill();
  glaringTween.kill();
}
