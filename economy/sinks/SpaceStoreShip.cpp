/*
 * Flies the trading ship in repeated one-way crossings. While the ship is idle, fixed_update asks
 * the helper whether a flight may start; StartMoving then runs the tweens side by side, and the
 * end of the vertical one calls StopMoving, which reports the flight, parks the ship and allows
 * the next start. isMoving guards both the polling and the taps.
 */
#include "economy/sinks/SpaceStoreShip.h"

#include "economy/NewCurrencySinksHelper.h"
#include "economy/sinks/SpaceStoreShipPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
// Reads the position afresh and writes one axis only, so the flight on y and the sway on x can
// share a rect without undoing each other.
engine::Tween AnchoredTo(engine::RectTransform& rect, bool xAxis, float end, float duration) {
  engine::Handle<engine::RectTransform> h(&rect);
  return engine::tweens::to<float>(
             [h, xAxis] {
               if (!h) return 0.f;
               return xAxis ? h->anchored_position().x : h->anchored_position().y;
             },
             [h, xAxis](float v) {
               if (!h) return;
               engine::Vector2 p = h->anchored_position();
               (xAxis ? p.x : p.y) = v;
               h->set_anchored_position(p);
             },
             end, duration)
      .alive_while([h] { return bool(h); });
}
}  // namespace

void SpaceStoreShip::fixed_update() {
  if (!isMoving && NewCurrencySinksHelper::CanStartSpaceStoreShip()) StartMoving();
}

void SpaceStoreShip::StartMoving() {
  engine::RectTransform* ship = shipTransform.get();
  if (!ship) return;
  ship->transform()->set_as_last_sibling();
  ship->set_anchored_position(startPoint);
  engine::Handle<SpaceStoreShip> self(this);
  flight = AnchoredTo(*ship, false, endPoint.y, FlightSeconds).with_ease(engine::Ease::Linear).on_complete([self] {
    if (self) self->StopMoving();
  });
  // One way takes 5 seconds, so a 30-second flight holds three full swings to x -300 and back. The
  // loop has no end of its own, so StopMoving has to kill it.
  sway = AnchoredTo(*ship, true, SwayX, SwaySeconds)
             .with_ease(engine::Ease::InOutQuad)
             .with_loops(-1, engine::LoopType::Yoyo);
  if (engine::RectTransform* flame = shipThrusters.get())
    thrusters = engine::tweens::scale_y(*flame->transform(), ThrustersScale, ThrustersSeconds)
                    .with_loops(-1, engine::LoopType::Yoyo);
  // Set last: without a ship transform the early return leaves it false, and a later step tries
  // again.
  isMoving = true;
}

void SpaceStoreShip::StopMoving() {
  NewCurrencySinksHelper::StartSpaceStoreShip();
  thrusters.kill();
  sway.kill();
  flight.kill();
  if (engine::RectTransform* ship = shipTransform.get()) ship->set_anchored_position(startPoint);
  isMoving = false;
}

void SpaceStoreShip::OpenPopup() {
  if (isMoving) SpaceStoreShipPopup::Open();
}

void SpaceStoreShip::on_destroy() {
  thrusters.kill();
  sway.kill();
  flight.kill();
}
