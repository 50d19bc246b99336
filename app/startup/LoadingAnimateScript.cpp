/*
 * Runs an endless fade on each image, started one step apart so the light seems to travel along
 * the row. Enabling starts a routine that creates one looping sequence per image; disabling stops
 * that routine and kills the sequences, which are found by this component's instance id.
 */
#include "app/startup/LoadingAnimateScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

engine::Tween ColourTo(engine::Handle<engine::ui::Image> image, engine::Color colour, float seconds) {
  return engine::tweens::to<engine::Color>([image] { return image ? image->color : engine::Color{}; },
                                           [image](engine::Color c) {
                                             if (image) image->color = c;
                                           },
                                           colour, seconds);
}

}  // namespace

void LoadingAnimateScript::on_enable() { start_routine(Loading()); }

void LoadingAnimateScript::on_disable() {
  // The routine may still be waiting between two images and would start more sequences after the
  // kill, so it stops first.
  stop_all_routines();
  // Shown again, the pulse starts over rather than running twice.
  engine::TweenManager::instance().kill_target(instance_id());
}

engine::Routine LoadingAnimateScript::Loading() {
  for (auto& image : images)
    if (image) image->color = clearColor;
  // Speed must be above zero. At 1.5 a step is 0.33 s, and a full cycle is a step of rest, a step
  // of rise and 0.67 s of fall: 1.33 s, or four steps.
  const float step = 0.5f / speed;
  for (auto& image : images) {
    if (image) {
      engine::Handle<engine::ui::Image> target = image;
      engine::tweens::sequence()
          .append_interval(step)
          .append(ColourTo(target, whiteColor, step))
          .append(ColourTo(target, clearColor, 1 / speed))
          .with_loops(-1)
          .with_target(instance_id())
          .alive_while([target] { return static_cast<bool>(target); });
    }
    co_await engine::WaitForSeconds{step};
  }
}
