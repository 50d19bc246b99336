/*
 * Plays a sound and a scale sequence, started by a pointer press or from code. Both ways end in
 * Play, but only the press is dropped while a tween targets this transform.
 */
#include "kit/widgets/AnimateButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "kit/sound/TapSourceSingleton.h"

void AnimateButton::on_pointer_down(engine::PointerEventData& /*data*/) {
  if (engine::TweenManager::instance().is_tweening(transform()->instance_id())) return;
  Play();
}

void AnimateButton::HardStartAnimation() {
  if (game_object()->active_in_hierarchy()) Play();
}

void AnimateButton::Play() {
  TapSourceSingleton::PlayTap();
  engine::Transform& t = *transform();
  // Zero means not learnt yet; later plays reuse the first scale, so a restart in mid-squash does
  // not take a squashed scale for the resting one.
  if (initialScale == engine::Vector3{0, 0, 0}) initialScale = t.local_scale();
  sequence.kill();
  sequence = engine::tweens::sequence();
  // on_pointer_down looks for this id to notice a running squash.
  sequence.with_target(t.instance_id());
  sequence.append(engine::tweens::scale_x(t, initialScale.x * SquashX, SquashTime).with_ease(engine::Ease::Linear))
      .join(engine::tweens::scale_y(t, initialScale.y * SquashY, SquashTime).with_ease(engine::Ease::Linear))
      .append(engine::tweens::scale(t, initialScale, BackTime).with_ease(engine::Ease::OutBounce));
  engine::Handle<engine::Transform> guard = t.handle<engine::Transform>();
  sequence.alive_while([guard] { return static_cast<bool>(guard); });
}

void AnimateButton::on_destroy() { sequence.kill(); }
