/*
 * Draws a progress indicator with its countdown, full mark, boost glow and upgrade animation. The
 * owner drives it by calling SetFillAmmount and SetFullImage; each fill update also refreshes the
 * boost glow and button, so these change only as often as the fill does. ShowAnimation runs on its
 * own and plays the change from the previous interval to the new one. The tweens are kept as
 * members so that they can be killed on restart or destruction.
 */
#include "board/IndicatorProgress.h"

#include <fmt/format.h>
#include <cmath>

#include "board/BoardEvents.h"
#include "board/BoardServices.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/planets/PlanetsDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// TimerText returns a reference, so its fallback has to be an object that outlives the call; a
// temporary string would leave the reference dangling.
const std::string kEmpty;

bool SinksExperimentActive() { return ExperimentsState::IsExperimentActive(Experiment::NewCurrencySinks); }

std::string SecondsText(float seconds) { return fmt::format("{}s", seconds); }

// Reads and writes through a handle and stays alive only while the graphic exists, so a destroyed
// graphic ends the tween instead of being written to.
engine::Tween FadeTo(engine::Graphic* graphic, float alpha, float duration) {
  engine::Handle<engine::Graphic> h(graphic);
  return engine::tweens::to<float>([h] { return h ? h->alpha() : 0.f; },
                                   [h](float a) {
                                     if (h) h->set_alpha(a);
                                   },
                                   alpha, duration)
      .alive_while([h] { return bool(h); });
}

// Turns from 0 to -360 degrees in one period and restarts. Both angles look the same and the speed
// is constant, so no jump shows between loops. It never ends by itself: the caller has to keep the
// tween and kill it.
engine::Tween SpinForever(engine::Transform& t, float period) {
  t.set_local_rotation_z(0);
  return engine::tweens::bound_to(
             t,
             engine::tweens::to<float>(
                 engine::tweens::reader<float>(t, [](engine::Transform& tr) { return tr.local_rotation_z(); }),
                 engine::tweens::writer<float>(t, [](engine::Transform& tr, float v) { tr.set_local_rotation_z(v); }),
                 -360.f, period))
      .with_ease(engine::Ease::Linear)
      .with_loops(-1, engine::LoopType::Restart);
}
}  // namespace

// amount is the filled share from 0 to 1. Rounding up keeps the countdown above 0 until the end:
// 0.75 of 10 s leaves 2.5 s and shows 3.
int IndicatorProgress::SecondsLeft(float amount, float fullTime) {
  return static_cast<int>(std::ceil((1 - amount) * fullTime));
}

// Gives the interval of one level below the given one, so the level is taken as already raised. At
// level 4 with a duration of 15 this is 7 * 15 / 10, shown as 10.5s.
std::string IndicatorProgress::OldIntervalText(int level, float duration) {
  return SecondsText(static_cast<float>(10 - level + 1) * duration / 10.f);
}

// Each level takes a tenth of the duration off: level 4 with a duration of 15 leaves 6 * 15 / 10 =
// 9 seconds.
std::string IndicatorProgress::NewIntervalText(int level, float duration) {
  return SecondsText(static_cast<float>(10 - level) * duration / 10.f);
}

void IndicatorProgress::on_enable() {
  // Only the capsule timer fills with the planet's recharge picture.
  if (typeImprovement != TypeImprovement::CreatingCapsuleTime) return;
  PlanetItemWrapper* planet = CurrentPlanet();
  engine::ui::Image* fill = filledCapsule.get();
  if (!planet || !fill) return;
  // Without a picture for the planet the image keeps the sprite it has.
  if (auto picture = PlanetArt::BubbleRechargeSprite(planet->GetIdPlanet())) fill->sprite = *picture;
}

void IndicatorProgress::SetFillAmmount(float amount, float fullTime) {
  if (engine::ui::Image* fill = filledCapsule.get()) fill->set_fill_amount(amount);
  if (engine::Text* text = timerText.get()) text->set_text(fmt::format_int(SecondsLeft(amount, fullTime)).str());
  RefreshBoostAnimation();
  RefreshBoostButton();
}

// The full mark and the timer with its clock badge exclude each other, so one call switches all
// three.
void IndicatorProgress::SetFullImage(bool value) {
  if (engine::GameObject* full = fullTextImage.get()) full->set_active(value);
  if (engine::GameObject* timer = timerGameObject.get()) timer->set_active(!value);
  if (engine::GameObject* clock = clockBadge.get()) clock->set_active(!value);
}

// Runs on every fill update, so isBoostGlowAnim lets the tweens start only when the boost begins
// and stop only when it ends. Without it each update would start the glow again.
void IndicatorProgress::RefreshBoostAnimation() {
  engine::ui::Image* glow = glowBoostImage.get();
  engine::ui::Image* background = backgroundBoostImage.get();
  if (!glow || !background || !SinksExperimentActive()) return;
  const bool boost = BoardServices::IsCapsuleProgressBoostActive();
  if (boost && !isBoostGlowAnim) {
    glow->game_object()->set_active(true);
    glowRotation = SpinForever(*glow->transform(), 2.f);
    glowFade = FadeTo(glow, 0.5f, 0.75f).with_loops(-1, engine::LoopType::Yoyo);
    background->game_object()->set_active(true);
    backgroundFade = FadeTo(background, 0.4f, 0.8f).with_loops(-1, engine::LoopType::Yoyo);
    isBoostGlowAnim = true;
  } else if (!boost && isBoostGlowAnim) {
    glow->game_object()->set_active(false);
    background->game_object()->set_active(false);
    // These tweens loop without end, so hiding the images is not enough to stop them.
    glowRotation.kill();
    glowFade.kill();
    backgroundFade.kill();
    isBoostGlowAnim = false;
  }
}

void IndicatorProgress::RefreshBoostButton() {
  engine::GameObject* button = boostButton.get();
  if (!button || !SinksExperimentActive()) return;
  button->set_active(BoardServices::IsReadyCapsuleProgressBoost());
}

void IndicatorProgress::OpenCapsuleBoostPopup() {
  // Checked again at the tap, because the button shows the state of the last refresh and the boost
  // may have stopped being ready since.
  if (SinksExperimentActive() && BoardServices::IsReadyCapsuleProgressBoost())
    BoardEvents::CapsuleBoostTappedEvent.invoke();
}

// Fades the shine in, grows the text with the old interval, swaps in the new one, then fades both
// out. The steps add up to about 4.8 s; joined tweens run beside the one before them and add no
// time.
void IndicatorProgress::ShowAnimation() {
  PlanetItemWrapper* planet = CurrentPlanet();
  engine::ui::Image* shine = shineImage.get();
  engine::Text* text = timeTextImage.get();
  if (!planet || !shine || !text) return;
  const int level = planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(typeImprovement)->Level();
  const float duration = PlanetsDB::Current().GetPlanetByID(planet->GetIdPlanet()).BubbleRechargeDuration;
  const std::string newText = NewIntervalText(level, duration);
  // A second call starts over. An earlier sequence left running would write to the same alpha and
  // scale, and its final callback would hide the images in the middle of the new run.
  anim.kill();
  shineRotation.kill();
  shine->set_alpha(0);
  text->set_alpha(0);
  shine->game_object()->set_active(true);
  text->game_object()->set_active(true);
  text->set_text(OldIntervalText(level, duration));
  text->transform()->set_local_scale({0.1f, 0.1f, 1});
  shineRotation = SpinForever(*shine->transform(), 2.1f);
  engine::Handle<engine::Text> textHandle(text);
  engine::Handle<engine::ui::Image> shineHandle(shine);
  engine::Handle<IndicatorProgress> self(this);
  anim = engine::tweens::sequence();
  anim.append(FadeTo(shine, 1, 0.7f))
      .append_interval(0.46666667f)
      .append(FadeTo(text, 1, 0.7f).with_ease(engine::Ease::InOutQuint))
      .join(engine::tweens::scale(*text->transform(), {1, 1, 1}, 0.7f)
                .with_ease(engine::Ease::InOutQuint)
                .on_complete([textHandle, newText] {
                  // The text changes once it has grown to full size, so the old value is seen
                  // during the growth and the new one through the 1.05 s hold.
                  if (textHandle) textHandle->set_text(newText);
                }))
      .append_interval(1.05f)
      .append(FadeTo(text, 0, 0.7f).with_ease(engine::Ease::InOutQuint))
      .join(engine::tweens::scale(*text->transform(), {0.1f, 0.1f, 1}, 0.7f))
      .append_interval(0.46666667f)
      .append(FadeTo(shine, 0, 0.7f))
      .append_callback([self, textHandle, shineHandle] {
        // The shine's rotation loops forever and is not part of the sequence, so it has to be
        // stopped separately here.
        if (self) self->shineRotation.kill();
        if (shineHandle) shineHandle->game_object()->set_active(false);
        if (textHandle) textHandle->game_object()->set_active(false);
      });
}

// The glow tweens and the shine's rotation have no end of their own, so they are stopped together
// with the component.
void IndicatorProgress::on_destroy() {
  anim.kill();
  shineRotation.kill();
  glowRotation.kill();
  glowFade.kill();
  backgroundFade.kill();
}

float IndicatorProgress::FillAmount() const {
  const engine::ui::Image* fill = filledCapsule.get();
  return fill ? fill->get_fill_amount() : 0.f;
}

// The reference points at the text component's own string, so it is valid only while that
// component lives; copy it to keep it longer.
const std::string& IndicatorProgress::TimerText() const {
  const engine::Text* text = timerText.get();
  return text ? text->text : kEmpty;
}
