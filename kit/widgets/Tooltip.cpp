/*
 * Uses the object's active flag as the shown state and the tween manager as the busy state, so it
 * keeps no flags of its own. Show activates and grows; a later press shrinks and deactivates.
 */
#include "kit/widgets/Tooltip.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

bool Tooltip::IsTweening() const { return engine::TweenManager::instance().is_tweening(transform()->instance_id()); }

bool Tooltip::IsShown() const { return game_object()->active_self(); }

void Tooltip::Show() {
  if (game_object()->active_self()) return;
  game_object()->set_active(true);
  // Starts from nothing, whatever scale the last closing left.
  transform()->set_local_scale({0, 0, 0});
  engine::tweens::scale(*transform(), 1.f, AnimationTime).with_ease(engine::Ease::Linear);
}

void Tooltip::Close() {
  if (!game_object()->active_self() || IsTweening()) return;
  engine::Handle<engine::GameObject> self = game_object()->handle();
  engine::tweens::scale(*transform(), 0.f, AnimationTime).with_ease(engine::Ease::Linear).on_complete([self] {
    if (self) self->set_active(false);
  });
}

void Tooltip::update() {
  // Keeps a press held during the growth from closing the bubble before it has opened.
  if (IsTweening()) return;
  if (engine::Input::touch_count() > 0 || engine::Input::mouse_button(0)) Close();
}
