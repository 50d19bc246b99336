/*
 * Shows a timed offer's countdown on a side tab and ends the offer when it is over. Attach ties
 * the tab script's show and hide events to ShownHandler and HiddenHandler, which start and stop a
 * Countdown on each time update and bring the picture and the plate in or out. Countdown ends in
 * StopOffer, which leaves the rest to the derived class's OnStopTimer. The parts must be set
 * before Attach, since it shrinks them to zero for the first show.
 */
#include "economy/offers/AbstractOfferPurchaseTab.h"

#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTemplates.h"

std::string AbstractOfferPurchaseTab::TimerString(double secondsLeft) {
  const TimeLeft left(secondsLeft);
  // 86399 seconds still take the timer form; 86400 take the one with days.
  return secondsLeft < DaySeconds ? GameHelper::GetTimeStringLikeTimer(left, true, true)
                                  : GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(left);
}

void AbstractOfferPurchaseTab::start() { Attach(); }

void AbstractOfferPurchaseTab::Attach() {
  // Both start and the code that builds the tab may call this; a second pass would subscribe the
  // handlers twice.
  if (attached) return;
  attached = true;
  tabButtonScript = engine::Handle<TabButtonSpript>(game_object()->get_component<TabButtonSpript>());
  if (tabButtonScript) {
    subscribe(tabButtonScript->TabOpenedEvent, [this] { ShownHandler(); });
    subscribe(tabButtonScript->TabHiddenEvent, [this] { HiddenHandler(); });
  }
  if (ches) ches->transform()->set_local_scale({0, 0, 0});
  if (timer) timer->transform()->set_local_scale({0, 0, 0});
}

void AbstractOfferPurchaseTab::AddArtAndCountdown(engine::RectTransform& tab, const char* art) {
  auto* picture = PopupTemplates::AddPicture(tab, "OfferArt", {-20, 100}, {90, 90}, art);
  ches = engine::Handle<engine::RectTransform>(picture->game_object()->get_component<engine::RectTransform>());
  auto* plate = engine::RectTransform::create("TimerPlate", tab.transform());
  plate->set_size({230, 64});
  plate->set_anchored_position({-10, -100});
  auto* plateImage = plate->game_object()->add_component<engine::ui::Image>();
  plateImage->sprite = ArtList::GetSprite("ui/hud/counter");
  plateImage->type = engine::ui::Image::Type::Sliced;
  plateImage->raycast_target = false;
  timer = engine::Handle<engine::RectTransform>(plate);
  // The text is the plate's child, so scaling the plate in and out takes the text with it.
  auto* text = PopupTemplates::AddPlainText(*plate, "Timer", {0, 0}, {220, 60}, 34);
  text->color = engine::Color::white();
  timerText = engine::Handle<engine::Text>(text);
}

void AbstractOfferPurchaseTab::ShownHandler() {
  if (!counting) {
    counting = true;
    TimeController::Instance().OnUpdateEvent.add(this, [this] { Countdown(); });
  }
  // Asked for at each show, so the tab counts whichever timer the derived class gives now.
  timerOffer = GetTimer();
  namespace tw = engine::tweens;
  if (ches) chesTween = tw::scale(*ches->transform(), 1.f, 0.25f).with_ease(engine::Ease::OutBack);
  // The plate comes after the picture: it starts to grow at 0.3 s and reaches 0.8 of its size at
  // 0.55 s.
  if (timer) timerTween = tw::scale(*timer->transform(), 0.8f, 0.25f).with_ease(engine::Ease::OutBack).with_delay(0.3f);
  // Sets the text without waiting for the next update, and ends the offer here if there is no
  // timer.
  Countdown();
}

void AbstractOfferPurchaseTab::HiddenHandler() {
  Unsubscribe();
  // The tweens go before the scales are reset, or one still running would grow its part again.
  chesTween.kill();
  timerTween.kill();
  if (ches) ches->transform()->set_local_scale({0, 0, 0});
  if (timer) timer->transform()->set_local_scale({0, 0, 0});
}

void AbstractOfferPurchaseTab::Countdown() {
  if (!counting) return;
  if (IsNoAds()) return StopOffer();
  // The timer is gone (the popup's time guard destroyed it): the offer is over.
  if (!timerOffer) return StopOffer();
  const double left = TimeController::Instance().GetTimeLeft(*timerOffer);
  if (timerText) timerText->set_text(TimerString(left));
  const IMainScreen* gui = IMainScreen::Instance();
  const bool mapClosed = !gui || gui->IsSpaceMapClosed();
  // The time controller drives the countdown, not this object, so it goes on while the object is
  // inactive and can switch it on again when the map closes.
  if (game_object()->active_self() != mapClosed) game_object()->set_active(mapClosed);
  if (timerOffer->IsDone) StopOffer();
}

void AbstractOfferPurchaseTab::StopOffer() {
  // Unhooked first, so the next update cannot end the offer a second time.
  Unsubscribe();
  OnStopTimer();
}

void AbstractOfferPurchaseTab::Unsubscribe() {
  if (!counting) return;
  counting = false;
  TimeController::Instance().OnUpdateEvent.remove_all_of(this);
}

void AbstractOfferPurchaseTab::on_destroy() {
  // The update callback holds a bare `this`, so it must be removed before the object is gone.
  Unsubscribe();
  chesTween.kill();
  timerTween.kill();
}
