/*
 * Builds and drives the main window's double coins widget, which switches between a countdown and
 * a button that offers a video. Each time controller update calls Refresh, which reads the current
 * timer and the experiment afresh, so the widget keeps no copy of either. Refresh also ends a
 * finished timer through RemoveDoneTimer, and the doubled income stops there. A tap goes to
 * BuyDoubleCoins, which hands the grant to a rewarded placement; a timer started by it shows up at
 * the next refresh.
 */
#include "economy/DoubleCoinsInfoTimer.h"

#include <memory>

#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/time/TimeController.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "kit/GameHelper.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "services/QorvexaLocator.h"
#include "services/ads/DoubleMoneyManager.h"
#include "services/ads/RewardedPlacement.h"

namespace {

bool ExperimentOn() { return ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond); }

// A missing ads plugin counts as no video loaded, so nothing is offered or sold then.
bool VideoLoaded() {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  return ads && ads->IsRewardedVideoLoaded();
}

// Time left on the x2 timer; 0 for a done one.
double SecondsLeft(const TimerObject& timer) {
  ITimeController& time = TimeController::Instance();
  return time.GetTimeLeft(timer, time.GetCurrentTime());
}

}  // namespace

DoubleCoinsInfoTimer* DoubleCoinsInfoTimer::Build(engine::Transform& mainWindow) {
  auto* root = engine::RectTransform::create("DoubleCoinsInfoTimer", &mainWindow);
  root->set_anchors({1, 1}, {1, 1});
  root->set_pivot({0.5f, 0.5f});
  root->set_size({170, 170});
  // The pivot is the centre, so half the 170 size counts: the right edge lies 105 - 85 = 20 from
  // the window's right side and the top edge 320 - 85 = 235 below its top.
  root->set_anchored_position({-105, -320});
  auto* widget = root->game_object()->add_component<DoubleCoinsInfoTimer>();

  auto* body = PlainWidgets::Part("Body", root->transform(), {0, 0}, {170, 170});
  widget->body = body->game_object()->handle();
  auto* back = body->game_object()->add_component<engine::ui::Image>();
  back->sprite = ArtList::GetSprite("ui/buttons/menu");
  back->preserve_aspect = true;
  auto* button = body->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(back);
  engine::Handle<DoubleCoinsInfoTimer> self(widget);
  button->on_click.add([self] {
    if (self) self->BuyDoubleCoins();
  });

  auto* glow = PlainWidgets::Part("DiamondsGlow", body->transform(), {0, 0}, {230, 230});
  PlainWidgets::Picture(*glow, "ui/buttons/menu-glow");
  glow->transform()->set_as_first_sibling();
  widget->diamondsGlow = glow->game_object()->handle();

  auto* fill = PlainWidgets::Part("Fill", body->transform(), {0, 0}, {150, 150});
  auto* fillImage = PlainWidgets::Picture(*fill, "ui/buttons/menu-glow");
  fillImage->type = engine::ui::Image::Type::Filled;
  fillImage->fill_method = engine::ui::Image::FillMethod::Radial360;
  widget->fillAmountImage = engine::Handle<engine::ui::Image>(fillImage);

  PlainWidgets::Picture(*PlainWidgets::Part("X2", body->transform(), {0, 18}, {100, 100}), "ui/icons/x2");

  // A full-size holder for the video icon, so one switch in Refresh shows or hides it, while the
  // x2 icon stays in both states.
  auto* get = PlainWidgets::Part("Get", body->transform(), {0, 0}, {170, 170});
  PlainWidgets::Picture(*PlainWidgets::Part("Video", get->transform(), {48, -48}, {70, 70}), "ui/icons/video");
  widget->getObject = get->game_object()->handle();

  // The countdown on a dark pill, readable over sky and sand.
  auto* pill = PlainWidgets::Part("TimeBack", body->transform(), {0, -62}, {160, 58});
  auto* pillImage = pill->game_object()->add_component<engine::ui::Image>();
  pillImage->sprite = ArtList::GetSprite("ui/buttons/purple");
  pillImage->type = engine::ui::Image::Type::Sliced;
  // Pill and label ignore raycasts, leaving a tap on them to the body's button.
  pillImage->raycast_target = false;
  auto* label = PlainWidgets::Part("Time", pill->transform(), {0, 0}, {160, 56});
  auto* text = label->game_object()->add_component<engine::Text>();
  text->font_size = 40;
  text->color = engine::Color::white();
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  widget->timeText = engine::Handle<engine::Text>(text);
  return widget;
}

void DoubleCoinsInfoTimer::start() {
  SetShown(false);
  subscribe(TimeController::Instance().OnUpdateEvent, [this] { Refresh(); });
  Refresh();
  // Without a timer Refresh returns before setGet, so the video icon and the glow would keep the
  // state they were built in.
  if (!ExperimentOn()) {
    if (getObject) getObject->set_active(false);
    if (diamondsGlow) diamondsGlow->set_active(false);
  }
}

void DoubleCoinsInfoTimer::SetShown(bool value) {
  if (body && body->active_self() != value) body->set_active(value);
}

// The timer goes first, so that the income is counted without its doubling, and the offer to
// continue comes last.
void DoubleCoinsInfoTimer::RemoveDoneTimer() {
  if (std::shared_ptr<TimerObject> timer = DoubleCoinsTimer::Current()) TimeController::Instance().DestroyTimer(timer);
  if (PlayerData::DataResources) PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  DoubleMoneyManager::TryOpenOfferContinueX2Popup();
}

void DoubleCoinsInfoTimer::Refresh() {
  std::shared_ptr<TimerObject> timer = DoubleCoinsTimer::Current();
  const auto setGet = [this](bool value) {
    if (getObject) getObject->set_active(value);
    if (diamondsGlow) diamondsGlow->set_active(value);
    // The label's parent is the pill, so background and time switch together, opposite to the
    // video icon.
    if (timeText) timeText->transform()->parent()->game_object()->set_active(!value);
    if (fillAmountImage) fillAmountImage->game_object()->set_active(!value);
  };
  // Reads the timer without a null test: call it only where a timer is known to exist.
  const auto showCountdown = [this, &timer](bool withSeconds) {
    ITimeController& time = TimeController::Instance();
    // The ring empties as time runs: a progress of 0.25 leaves 0.75 filled.
    if (fillAmountImage) fillAmountImage->set_fill_amount(1 - timer->GetProgress(time.GetCurrentTime()));
    const double left = SecondsLeft(*timer);
    if (timeText)
      timeText->set_text(withSeconds ? GameHelper::GetTimeStringMinutesSeconds(left, true)
                                     : GameHelper::GetTimeStringLikeTimer(left, false, true));
  };
  if (ExperimentOn()) {
    // Under the experiment the widget stays hidden until the upgrade shop has been opened once;
    // missing statistics count as not opened.
    if (!PlayerData::DataStatistic || PlayerData::DataStatistic->CountOpenedUpgradeShop() <= 0) {
      SetShown(false);
      return;
    }
    SetShown(true);
    if (timer && !timer->IsDone) {
      setGet(false);
      showCountdown(false);
      return;
    }
    if (timer) RemoveDoneTimer();
    setGet(true);
    // With no timer running, only a loaded video keeps the button on screen; otherwise this takes
    // back the SetShown(true) above.
    SetShown(VideoLoaded());
    return;
  }
  if (timer && timer->IsDone) {
    SetShown(false);
    RemoveDoneTimer();
    return;
  }
  if (!timer) {
    SetShown(false);
    return;
  }
  SetShown(true);
  // Without the experiment the widget only counts down, whatever it showed before.
  setGet(false);
  showCountdown(true);
}

void DoubleCoinsInfoTimer::BuyDoubleCoins() {
  std::shared_ptr<TimerObject> timer = DoubleCoinsTimer::Current();
  // A finished timer that Refresh has not removed yet does not block a new purchase.
  if ((timer && !timer->IsDone) || !VideoLoaded() || PlayerData::IsRewardShowing) return;
  RewardedPlacement placement;
  placement.key = typeAdWarning;
  placement.hasQuota = false;
  // Before its first-time warning, the widget sells nothing over two open popups.
  placement.warningMaxOpenPopups = 1;
  placement.grant = &DoubleMoneyManager::GrantDoubleCoins;
  placement.Press();
}
