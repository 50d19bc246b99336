/*
 * Shows the current planet's level on the badge, the bar and the glow, and handles the reward of a
 * reached level. UpdateValue re-reads everything from the planet's level data; progress events,
 * planet changes and enabling all lead to it, so it must be cheap to repeat. While a reward waits,
 * it keeps the glow pulsing and has one delayed call pending for the tooltip. The flag canceled
 * ties these together: true means that no invitation is due, and only then does UpdateValue
 * schedule a new one.
 */
#include "screens/hud/MergeProgressBar.h"

#include <string>

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void MergeProgressBar::start() {
  if (!PlayerData::DataPlanets) return;
  // The old planet's subscription is dropped as soon as the change begins, so its progress can't
  // redraw the bar before OnPlanetChanged subscribes to the new planet.
  subscribe(PlayerData::DataPlanets->OnPlanetStartChanging, [this] { progressChange.reset(); });
  subscribe(PlayerData::DataPlanets->OnPlanetChanged, [this] {
    Subscribe();
    UpdateValue();
  });
  Subscribe();
  UpdateValue();
}

void MergeProgressBar::Subscribe() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  // One subscription, also when the same planet comes back.
  progressChange = planet->PlanetLevelData->ProgresChangeEvent.subscribe([this] { UpdateValue(); });
}

void MergeProgressBar::on_destroy() {
  scheduledTooltip.kill();
  loopScaleSequence.kill();
  // The settling tween that StopLooping starts is kept in no field, so it can only be stopped
  // through the glow's id.
  if (progressGlow) engine::TweenManager::instance().kill_target(progressGlow->transform().instance_id());
}

void MergeProgressBar::UpdateValue() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  const PlanetLevelDataWrapper& level = *planet->PlanetLevelData;
  if (levelBadgeText) levelBadgeText->set_text(std::to_string(level.GetLevel()));
  if (scalingProgressBar) scalingProgressBar->SetNewAmmount(level.GetProgress());
  const bool waits = !level.IsRewardGotten();
  const std::size_t sprite = waits ? 1 : 0;
  if (levelBadgeImage && sprite < levelBadgeSprites.size()) levelBadgeImage->sprite = levelBadgeSprites[sprite];
  if (progressGlow) progressGlow->set_active(waits);
  if (!waits) {
    // The note of a waiting level goes with the level; the data part stays and follows the merges.
    if (tooltip && tooltip->IsNewLevelInfoShown()) tooltip->Close();
    // A delayed call that is still pending finds this flag in ScheduleTooltip and does nothing;
    // the next waiting level can then schedule its own.
    canceled = true;
    AnimateBar(false);
    return;
  }
  // Progress can change many times during one pulse. Starting again each time would throw the glow
  // back to its default scale, so a running loop is left alone.
  if (!loopScaleSequence.is_active()) AnimateBar(true);
  if (canceled) {
    canceled = false;
    engine::Log::info("Schedule");
    engine::Handle<MergeProgressBar> self(this);
    // A newer schedule replaces the older one, so a level that came, went and came again waits its full time.
    scheduledTooltip.kill();
    scheduledTooltip = engine::tweens::delayed_call(
                           TooltipDelay,
                           [self] {
                             if (self) self->ScheduleTooltip();
                           },
                           true)
                           .alive_while([self] { return static_cast<bool>(self); });
  }
}

// A tap has two meanings: with the reward already taken it shows the planet's progress in the
// tooltip, otherwise it closes the tooltip, calls off the invitation and takes the reward.
void MergeProgressBar::CheckStatus() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  if (planet->PlanetLevelData->IsRewardGotten()) {
    if (tooltip) tooltip->Show(planet);
    return;
  }
  if (tooltip) tooltip->Close();
  canceled = true;
  planet->PlanetLevelData->GetReward();
}

void MergeProgressBar::CheckBackGround(bool isSizeHight) {
  if (!backGroundRectOfTopPanel) return;
  engine::Vector2 size = backGroundRectOfTopPanel->size_delta();
  size.y = isSizeHight ? heightBackGroundWithMergeScale : heightBackGroundWithoutMergeScale;
  backGroundRectOfTopPanel->set_size_delta(size);
}

void MergeProgressBar::SetEnabled(bool enabled) {
  // Showing the bar needs no restart of the pulse here, because on_enable calls UpdateValue, which
  // starts it if a level waits.
  game_object()->set_active(enabled);
  if (!enabled) StopLooping();
}

void MergeProgressBar::AnimateBar(bool value) {
  if (!progressGlow) return;
  engine::Transform& glow = progressGlow->transform();
  // Zero means "not taken yet". The scale is read once, before the first pulse alters it, and
  // stays the size that each later pulse starts from and returns to.
  if (defaultScale == engine::Vector3{0, 0, 0}) defaultScale = glow.local_scale();
  glow.set_local_scale(defaultScale);
  if (!value || !progressGlow->active_in_hierarchy()) {
    StopLooping();
    return;
  }
  loopScaleSequence.kill();
  loopScaleSequence = engine::tweens::sequence();
  // Only the height pulses: with a default of 1 it grows to 1.2 in 0.6 s, holds for 0.9 s and
  // shrinks back in 0.6 s, 2.1 s for one pass.
  loopScaleSequence
      .append(engine::tweens::scale_y(glow, defaultScale.y * 1.2f, 0.6f).with_ease(engine::Ease::InOutQuart))
      .append_interval(0.9f)
      .append(engine::tweens::scale_y(glow, defaultScale.y, 0.6f).with_ease(engine::Ease::OutFlash));
  engine::Handle<engine::GameObject> guard = progressGlow;
  loopScaleSequence.with_loops(-1, engine::LoopType::Yoyo).alive_while([guard] { return static_cast<bool>(guard); });
}

void MergeProgressBar::StopLooping() {
  loopScaleSequence.kill();
  loopScaleSequence = {};
  if (!progressGlow) return;
  engine::Transform& glow = progressGlow->transform();
  // Other tweens of the glow go first, or they would compete with the settling tween for the same
  // scale.
  engine::TweenManager::instance().kill_target(glow.instance_id());
  // Without a stored scale the glow has never pulsed, and easing it to zero would make it vanish.
  if (defaultScale == engine::Vector3{0, 0, 0}) return;
  engine::tweens::scale(glow, defaultScale, 0.2f).with_ease(engine::Ease::OutFlash);
}

void MergeProgressBar::ScheduleTooltip() {
  if (canceled || !tooltip || tooltip->IsShown()) return;
  // Set before the tooltip opens, so an UpdateValue that still finds the level waiting starts a
  // fresh delay and the invitation can come again.
  canceled = true;
  // It grows in from nothing.
  tooltip->ShowNewLevelInfo();
}
