/*
 * Scales the button by one endless sequence, built in start and killed in on_destroy.
 */
#include "services/ads/AdsAnimationButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

void AdsAnimationButton::start() {
  engine::Transform& t = *transform();
  t.set_local_scale({Rest, Rest, 1});
  auto pulse = [&t](float to) {
    return engine::tweens::scale(t, to, HalfCycle)
        .with_ease(engine::Ease::InOutQuad)
        .with_loops(2, engine::LoopType::Yoyo);
  };
  sequence = engine::tweens::sequence();
  // Each pulse goes out and back in 2 x 0.15 s, so one round lasts 0.3 + 0.3 + 0.4 = 1 s.
  sequence.append(pulse(High)).append(pulse(Low)).append_interval(Pause).with_loops(-1);
}

void AdsAnimationButton::on_destroy() {
  sequence.kill();
  engine::TweenManager::instance().kill_target(transform()->instance_id());
}
