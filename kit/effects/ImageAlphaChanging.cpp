/*
 * Runs an endless alpha tween on the object's image from enabling to disabling. The tween is
 * registered under the transform's id, which is how on_disable finds it without keeping a
 * reference.
 */
#include "kit/effects/ImageAlphaChanging.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

void ImageAlphaChanging::on_enable() {
  image = engine::Handle<engine::ui::Image>(game_object()->get_component<engine::ui::Image>());
  // The lambdas capture this local handle instead of `this`, so they never reach into the
  // component.
  engine::Handle<engine::ui::Image> target = image;
  engine::tweens::value<float>(fromAlpha, toAlpha, time,
                               [target](float a) {
                                 if (target) target->set_alpha(a);
                               })
      .with_ease(easy)
      .with_loops(-1, loopType)
      .with_target(transform()->instance_id())
      .alive_while([target] { return static_cast<bool>(target); });
}

void ImageAlphaChanging::on_disable() { engine::TweenManager::instance().kill_target(transform()->instance_id()); }
