/*
 * Sets the fill of two images together, either at once or through a sequence of tweens. A timed
 * fill ends in SetFillAmount, which stores the value and hides the shine, so `value` keeps its old
 * number while the sequence runs. Starting a fill first completes the one before, so two never
 * compete for the images.
 */
#include "kit/effects/ProgressBar.h"

#include "engine/tween/Tweens.h"

namespace {

engine::Tween Fill(engine::Handle<engine::ui::Image> image, float target, float time) {
  return engine::tweens::to<float>([image] { return image ? image->get_fill_amount() : 0.f; },
                                   [image](float v) {
                                     if (image) image->set_fill_amount(v);
                                   },
                                   target, time)
      .alive_while([image] { return static_cast<bool>(image); });
}

engine::Tween Alpha(engine::Handle<engine::ui::Image> image, float target, float time) {
  return engine::tweens::to<float>([image] { return image ? image->alpha() : 0.f; },
                                   [image](float v) {
                                     if (image) image->set_alpha(v);
                                   },
                                   target, time)
      .alive_while([image] { return static_cast<bool>(image); });
}

}  // namespace

void ProgressBar::SetFillAmount(float target) {
  if (fillImage) fillImage->set_fill_amount(target);
  if (shineFillImage) {
    shineFillImage->set_fill_amount(target);
    shineFillImage->set_alpha(0);
  }
  value = target;
}

void ProgressBar::StartFilling(float target, float time, bool withShine, std::function<void()> callBack) {
  StopFilling();
  engine::Handle<ProgressBar> self(this);
  filling = engine::tweens::sequence();
  filling.append(Fill(fillImage, target, time));
  engine::Tween shineFill = Fill(shineFillImage, target, time);
  // Tied to the shine's fill and not to the sequence: with the shine on, it runs while the flare
  // has still to fade and `value` is not yet updated.
  if (callBack) shineFill.on_complete(std::move(callBack));
  filling.join(shineFill);
  if (withShine) {
    // For a time of 2 the alpha rises from second 0 to 1 and falls from 2 to 3, so the sequence
    // lasts half as long again as the fill.
    filling.insert(0, Alpha(shineFillImage, 1, time / 2));
    filling.insert(time, Alpha(shineFillImage, 0, time / 2));
  }
  filling.on_complete([self, target] {
    if (!self) return;
    self->SetFillAmount(target);
    self->filling = {};
  });
}

void ProgressBar::StopFilling() {
  if (!filling.is_active()) return;
  filling.complete();
  filling = {};
}
