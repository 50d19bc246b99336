/*
 * Builds a world's score bar and moves it with the score. Create only assembles the objects; Init
 * then subscribes to the world's data, and UpdateValue turns the total score into a fraction that
 * drives the slider, the glows and a reward animation played once per bar. The score text is a
 * separate ScoreInfo with its own subscription. A tap opens the season countdown.
 */
#include "events/world/widgets/ScoreProgressBar.h"

#include <algorithm>

#include "economy/Balance.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/framework/BaseGameEventDataWrapper.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/popups/EventPopupParts.h"
#include "events/world/widgets/ScoreInfo.h"
#include "events/world/widgets/ScoreInfoPopup.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"

ScoreProgressBar* ScoreProgressBar::Create(engine::RectTransform& parent, TypeGameEvent type,
                                           engine::Vector2 position) {
  using namespace EventPopupParts;
  auto* root = Place(parent, "ScoreProgressBar", position, {460, 110});
  auto* bar = root->game_object()->add_component<ScoreProgressBar>();
  bar->typeGameEvent = type;

  auto* track = Place(*root, "Track", {-40, -20}, {360, 36});
  auto* back = track->game_object()->add_component<engine::ui::Image>();
  back->sprite = ArtList::GetSprite("ui/bars/frame");
  back->type = engine::ui::Image::Type::Sliced;
  auto* fill = Place(*track, "Fill", {0, 0}, {360, 36});
  // Anchored to the track's corners with no extra size, the fill covers the whole track whatever
  // its size.
  fill->set_anchors({0, 0}, {1, 1});
  fill->set_size_delta({0, 0});
  auto* fillImage = fill->game_object()->add_component<engine::ui::Image>();
  fillImage->sprite = ArtList::GetSprite("ui/bars/fill-gold");
  fillImage->type = engine::ui::Image::Type::Sliced;
  fillImage->raycast_target = false;
  auto* slider = track->game_object()->add_component<engine::Slider>();
  slider->fill_rect = engine::Handle<engine::RectTransform>(fill);
  // Display only: the value comes from UpdateValue, which works in the same 0 to 1 range set here.
  slider->interactable = false;
  slider->set_min_value(0);
  slider->set_max_value(1);
  slider->set_value_without_notify(0);
  bar->scalingProgressBar = engine::Handle<engine::Slider>(slider);
  auto* glow = PopupTemplates::AddPicture(*track, "ProgressGlow", {0, 0}, {380, 56}, "effects/glow");
  // Both glows start switched off; UpdateValue switches them on when the bar is full.
  glow->game_object()->set_active(false);
  bar->progressGlow = glow->game_object()->handle();

  auto* planetGlow = PopupTemplates::AddPicture(*root, "PlanetGlow", {170, 0}, {150, 150}, "effects/glow");
  planetGlow->game_object()->set_active(false);
  bar->planetGlow = planetGlow->game_object()->handle();
  auto* planet = PopupTemplates::AddPicture(*root, "Planet", {170, 0}, {100, 100}, RewardPlanetArt(type).c_str());
  bar->planetImage = engine::Handle<engine::RectTransform>(planet->rect_transform());

  auto* score = Place(*root, "Score", {-40, 26}, {360, 44});
  ScoreInfo::Create(*score, type, 34);

  // The whole bar answers a tap.
  auto* hit = root->game_object()->add_component<engine::ui::Image>();
  // Almost invisible, yet it gives the button a graphic over the root's whole area.
  hit->color = {1, 1, 1, 0.01f};
  auto* button = root->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(hit);
  // The handler holds a handle and not the raw pointer, so a tap after the bar is gone does
  // nothing.
  engine::Handle<ScoreProgressBar> self(bar);
  button->on_click.add([self] {
    if (self) self->OpenInfoPopup();
  });
  return bar;
}

// The data only while it is still the object Init subscribed to. After the system swaps it,
// UpdateValue stops moving the bar and on_destroy does not touch the old pointer.
BaseGameEventDataWrapper* ScoreProgressBar::Data() const {
  BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(typeGameEvent);
  return data == subscribed ? data : nullptr;
}

// Calling it again first drops the earlier subscription, otherwise one score change would run
// UpdateValue twice. It doesn't draw the bar itself; that takes a call to UpdateValue.
void ScoreProgressBar::Init() {
  if (subscribed) subscribed->OnScoreChangedEvent.remove_all_of(this);
  subscribed = GameEventSystem::GetGameEventData(typeGameEvent);
  // Guarded: the bar of a world never opened was never woken and hears no on_destroy.
  engine::Handle<ScoreProgressBar> self(this);
  if (subscribed)
    subscribed->OnScoreChangedEvent.add(this, [self](double delta) {
      if (self) self->UpdateValue(delta);
    });
  // The glow's growth in UpdateValue needs this rect; until Init has run only the planet pulses.
  if (planetGlow)
    planetGlowRect = engine::Handle<engine::RectTransform>(planetGlow->get_component<engine::RectTransform>());
}

// The delta is ignored and the total is read each time, so a call with 0 simply redraws. A score
// of 500 against a full reward of 2000 gives 0.25; 2500 gives 1.25 and is clamped to 1.
void ScoreProgressBar::UpdateValue(double /*deltaScore*/) {
  BaseGameEventDataWrapper* data = Data();
  if (!data) return;
  // In floats, as the bar has always shown it.
  const float progress = std::clamp(
      static_cast<float>(data->GetScoreInfo()) / static_cast<float>(Balance::GetEventFullRewardScore()), 0.0f, 1.0f);
  if (scalingProgressBar) scalingProgressBar->set_value_without_notify(progress);
  engine::Log::infof("!!! data.GetScoreInfo() - {0} !!!", data->GetScoreInfo());
  engine::Log::infof("!!! Balance.GetEventFullRewardScore() - {0} !!!", Balance::GetEventFullRewardScore());
  // The exact comparison holds because clamp returns precisely 1.0f for anything at or above the
  // full score.
  const bool full = progress == 1.0f;
  if (progressGlow) progressGlow->set_active(full);
  if (planetGlow) planetGlow->set_active(full);
  // The glows follow the score both ways, but the animation below runs only the first time the bar
  // is full.
  if (!full || isShowedRewardAnimation) return;
  isShowedRewardAnimation = true;
  if (planetImage)
    planetPulse = engine::tweens::scale(*planetImage->transform(), PlanetPulseScale, PlanetPulseTime)
                      .with_loops(2, engine::LoopType::Yoyo);
  if (planetGlowRect) {
    // Starts from nothing, as the tween grows from the current scale and would otherwise have no
    // distance to cover.
    planetGlowRect->transform()->set_local_scale({0, 0, 0});
    glowGrow = engine::tweens::scale(*planetGlowRect->transform(), 1.0f, PlanetGlowGrowTime);
  }
}

void ScoreProgressBar::OpenInfoPopup() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  // The template has to exist before the popup is opened by type; repeated calls return early.
  ScoreInfoPopup::RegisterTemplate();
  if (auto* popup = popups->OpenPopup<ScoreInfoPopup>()) popup->SetData(typeGameEvent);
}

void ScoreProgressBar::on_destroy() {
  // The tweens act on the planet's transforms, so they are stopped before the bar goes.
  planetPulse.kill();
  glowGrow.kill();
  if (BaseGameEventDataWrapper* data = Data()) data->OnScoreChangedEvent.remove_all_of(this);
  subscribed = nullptr;
}
