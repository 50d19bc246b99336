/*
 * Runs one showing of a capsule. Show places it and starts the drop, the drop's end calls Landing,
 * and a delayed call there runs Show again without animation, which starts the wobble and lets
 * taps through. Open then blocks the capsule before it tells its listeners. Switching the
 * component off kills the three tweens, so an old drop or landing cannot reach into the next
 * showing.
 */
#include "board/Capsule.h"

#include "board/BoardCover.h"
#include "board/CapsuleRenderingLogic.h"
#include "board/ConversionButton.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace {
constexpr float kLandingSquash = 0.5f;
constexpr float kLandingBounceTime = 0.49f;
}  // namespace

void Capsule::Init() {
  if (CapsuleRenderingLogic* rendering = capsuleRenderingLogic.get()) {
    rendering->Init();
    subscribe(rendering->CapsuleHidEvent, [this] { CapsuleHidEvent.invoke(this); });
  }
}

void Capsule::Show(int index, engine::Vector3 position, bool withAnim) {
  indexCapsule = index;
  engine::Transform& t = *transform();
  t.set_local_position(position);
  t.set_local_scale({1, 1, 1});
  if (CapsuleRenderingLogic* rendering = capsuleRenderingLogic.get()) rendering->Show();
  if (!withAnim) {
    SetWobble(true);
    UnblockCapsule();
    return;
  }
  BlockCapsule();
  SetWobble(false);
  const engine::Camera* camera = engine::Camera::main();
  // One and a half times the camera's half-height: with the fallback of 5 the drop starts at y
  // 7.5.
  const float top = 1.5f * (camera ? camera->orthographic_size : 5.f);
  t.set_local_position({position.x, top, position.z});
  engine::Handle<Capsule> self(this);
  drop = engine::tweens::move_local_y(t, position.y, DropTime).with_ease(engine::Ease::InCubic).on_complete([self] {
    if (self) self->Landing();
  });
}

void Capsule::Landing() {
  SetWobble(false);
  engine::Transform* picture = buble ? buble->transform() : nullptr;
  if (picture) {
    // The full scale is read before the squash, because the bounce has to return to it.
    const engine::Vector3 s = picture->local_scale();
    picture->set_local_scale({s.x, kLandingSquash * s.y, s.z});
    landing = engine::tweens::scale(*picture, s, kLandingBounceTime).with_ease(engine::Ease::OutBounce);
  }
  engine::Handle<Capsule> self(this);
  landed = engine::tweens::delayed_call(
               LandingTime,
               [self] {
                 if (!self) return;
                 self->Show(self->indexCapsule, self->transform()->local_position(), false);
                 self->UnblockCapsule();
                 // The event is cleared before the copied handlers run, so a handler that
                 // subscribes for the next showing is not wiped.
                 engine::Event<Capsule*> fallen = self->CapsuleFallenEvent;
                 self->CapsuleFallenEvent.clear();
                 fallen.invoke(self.get());
               },
               true)
               .alive_while([self] { return self && self->game_object()->active_in_hierarchy(); });
}

void Capsule::SetWobble(bool on) {
  ConversionButton* wobble = buble.get();
  if (!wobble) return;
  wobble->set_enabled(on);
  wobble->SetPause(!on);
}

void Capsule::HideCapsule(float timeHidding) {
  BlockCapsule();
  if (CapsuleRenderingLogic* rendering = capsuleRenderingLogic.get()) rendering->Hide(timeHidding);
}

void Capsule::on_pointer_click(engine::PointerEventData& data) { Open(data); }
void Capsule::on_begin_drag(engine::PointerEventData& data) { Open(data); }

void Capsule::Open(engine::PointerEventData& data) {
  if (isBlocked) return;
  // Blocking comes first, so a click and a drag start from the same press cannot open the capsule
  // twice.
  BlockCapsule();
  BoardCover::Play2D(openCapsuleSound.Name);
  // The board drags nothing after a capsule opened under the pointer.
  data.pointer_drag.reset();
  engine::Event<Capsule*> opened = CapsuleOpenedEvent;
  CapsuleOpenedEvent.clear();
  opened.invoke(this);
}

void Capsule::on_disable() {
  drop.kill();
  landing.kill();
  landed.kill();
  SetWobble(false);
}
