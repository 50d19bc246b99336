/*
 * Runs the tap-boost tab from two saved timers, one for the boost and one for the pause before the
 * next offer. Each update first reads the boost timer and sets the tab's look, then decides from
 * both timers whether the tab slides in or out. Opening and closing the world go through the
 * overload with a flag, which can also place the tab at once or wait for the space screen to
 * close. A tap opens the popup that starts both timers.
 */
#include "events/world/widgets/X2ClickIndicator.h"

#include "core/time/TimeController.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/world/popups/EventPopupParts.h"
#include "events/world/widgets/X2ClickPopup.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "kit/widgets/TabButtonSpript.h"

namespace {

// A saved timer that has not run out yet.
bool Runs(TypeTimer type) {
  ITimeController& time = TimeController::Instance();
  const std::shared_ptr<TimerObject> timer = time.GetTimer(type);
  // The time left is checked as well, so a timer that has reached zero counts as over even if it
  // isn't marked done.
  return timer && !timer->IsDone && time.GetTimeLeft(*timer) > 0;
}

}  // namespace

X2ClickIndicator* X2ClickIndicator::Create(engine::RectTransform& parent, TypeGameEvent type, float y) {
  using namespace EventPopupParts;
  auto* rect = Place(parent, "X2ClickTab", {HiddenX, y}, {180, 150});
  // Anchor and pivot both sit at the middle of the left edge, so x is the distance from the
  // parent's left edge to the tab's. The position is set again in these terms.
  rect->set_anchors({0, 0.5f}, {0, 0.5f});
  rect->set_pivot({0, 0.5f});
  rect->set_anchored_position({HiddenX, y});
  auto* indicator = rect->game_object()->add_component<X2ClickIndicator>();
  indicator->typeGameEvent = type;

  auto* face = rect->game_object()->add_component<engine::ui::Image>();
  face->sprite = ArtList::GetSprite("ui/hud/tab");
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(face);
  engine::Handle<X2ClickIndicator> self(indicator);
  button->on_click.add([self] {
    if (self) self->OpenX2ClickPopup();
  });

  auto* glow = PopupTemplates::AddPicture(*rect, "ActiveBG", {0, 0}, {200, 170}, "effects/glow");
  // Alpha starts at 0; the highlight fades it in while a boost runs.
  glow->color = {1, 0.85f, 0.3f, 0};
  indicator->activeBG = engine::Handle<engine::ui::Image>(glow);
  auto* iconImage = PopupTemplates::AddPicture(*rect, "Icon", {-20, 10}, {90, 90}, "ui/currency/amber");
  indicator->icon = engine::Handle<engine::RectTransform>(iconImage->rect_transform());
  Label(*Place(*rect, "X4", {40, 30}, {90, 60}), 40, engine::Color::white())->set_text("x4");

  auto* shines = Place(*rect, "DiamondShines", {40, -30}, {80, 60});
  PopupTemplates::AddPicture(*shines, "Video", {0, 0}, {60, 60}, "ui/icons/video");
  indicator->diamondShinesContainer = shines->game_object()->handle();
  auto* glare = PopupTemplates::AddPicture(*rect, "Glare", {0, 0}, {150, 120}, "effects/glow");
  glare->color = {1, 1, 1, 0.25f};
  indicator->glareContainer = glare->game_object()->handle();

  auto* timer = Place(*rect, "Timer", {10, -40}, {160, 50});
  indicator->timerText = engine::Handle<engine::Text>(Label(*timer, 32, engine::Color::white()));
  // Hidden until RefreshX2State finds a running boost.
  timer->game_object()->set_active(false);
  indicator->timerContainer = timer->game_object()->handle();

  auto* tab = rect->game_object()->add_component<TabButtonSpript>();
  // Both positions are given before Init passes control to the tab button.
  tab->showedXPosition = ShownX;
  tab->hiddenXPosition = HiddenX;
  indicator->tabButton = engine::Handle<TabButtonSpript>(tab);
  return indicator;
}

void X2ClickIndicator::Init() {
  if (tabButton) tabButton->Init();
}

bool X2ClickIndicator::TabShown() const { return tabButton && tabButton->IsShown(); }

// The order matters: the visibility check relies on the isX2ClickEffect set just before it.
void X2ClickIndicator::update() {
  RefreshX2State();
  RefreshIndicatorVisible();
}

// Swaps the tab between offer and countdown. The texts and containers are set on every call, but
// the highlight starts only when a boost begins and stops only when it ends.
void X2ClickIndicator::RefreshX2State() {
  isX2ClickEffect = Runs(TypeTimer::EventX2Click);
  if (isX2ClickEffect) {
    if (timerContainer) timerContainer->set_active(true);
    if (diamondShinesContainer) diamondShinesContainer->set_active(false);
    if (glareContainer) glareContainer->set_active(false);
    if (timerText) {
      ITimeController& time = TimeController::Instance();
      const std::shared_ptr<TimerObject> timer = time.GetTimer(TypeTimer::EventX2Click);
      // Runs has just confirmed this timer, so the pointer is not null here.
      timerText->set_text(GameHelper::GetTimeStringLikeTimer(time.GetTimeLeft(*timer), true, true));
    }
    // Without this latch each frame of the boost would start another pair of endless tweens.
    if (highlighting) return;
    highlighting = true;
    // The tween's lambdas carry their own handle and check it, and alive_while ends the endless
    // loop once the image is gone.
    engine::Handle<engine::ui::Image> bg = activeBG;
    if (bg)
      activeBGAnim = engine::tweens::to<float>([bg] { return bg ? bg->color.a : 0.f; },
                                               [bg](float a) {
                                                 if (bg) bg->color.a = a;
                                               },
                                               1.0f, HighlightFadeTime)
                         .with_loops(-1, engine::LoopType::Yoyo)
                         .alive_while([bg] { return static_cast<bool>(bg); });
    if (icon)
      iconAnim = engine::tweens::scale(*icon->transform(), IconPulseScale, IconPulseTime)
                     .with_ease(engine::Ease::InOutQuad)
                     .with_loops(-1, engine::LoopType::Yoyo);
    return;
  }
  if (timerContainer) timerContainer->set_active(false);
  if (diamondShinesContainer) diamondShinesContainer->set_active(true);
  if (glareContainer) glareContainer->set_active(true);
  if (highlighting) StopHighlight();
}

// Killing the tweens can leave the glow half faded and the icon at, say, 0.9, so both are put back
// to their resting state.
void X2ClickIndicator::StopHighlight() {
  highlighting = false;
  activeBGAnim.kill();
  iconAnim.kill();
  if (activeBG) activeBG->color.a = 0;
  if (icon) icon->transform()->set_local_scale({1, 1, 1});
}

// During a boost neither branch applies and the tab stays where it is, so the countdown remains in
// view. When the boost ends with the pause still running the tab hides, and it returns once the
// pause is over.
void X2ClickIndicator::RefreshIndicatorVisible() {
  canShowIndicator = !Runs(TypeTimer::EventX2ClickDelay);
  const IMainScreen* gui = IMainScreen::Instance();
  // The tab isn't moved while the space map is open; canShowIndicator is already up to date by
  // then.
  if (!tabButton || (gui && !gui->IsSpaceMapClosed())) return;
  if (canShowIndicator && !isX2ClickEffect && !TabShown()) {
    tabButton->ShowButton();
  } else if (!canShowIndicator && !isX2ClickEffect && TabShown()) {
    tabButton->HideButton();
  }
}

// Brings the state up to date first, then handles what the per-frame check leaves out.
void X2ClickIndicator::RefreshIndicatorVisible(bool isOpenPlanet) {
  RefreshX2State();
  RefreshIndicatorVisible();
  if (!tabButton) return;
  if (isOpenPlanet) {
    if (isX2ClickEffect && !TabShown()) {
      // A running boost has a countdown to show, so the tab is put in place at once, even if the
      // space map is still open.
      tabButton->HardSetState(ShownX, true);
    } else if (canShowIndicator && !isX2ClickEffect && !TabShown()) {
      IMainScreen* gui = IMainScreen::Instance();
      // The flag keeps a second opening from subscribing again while the first wait is pending.
      if (!gui || waitingForSpaceClose) return;
      waitingForSpaceClose = true;
      engine::Handle<X2ClickIndicator> self(this);
      gui->OnCloseSpaceScreenEvent.add(this, [self] {
        if (!self) return;
        self->waitingForSpaceClose = false;
        // One use only: the subscription is removed on the first close, and a later opening can
        // wait anew.
        if (IMainScreen* closing = IMainScreen::Instance()) closing->OnCloseSpaceScreenEvent.remove_all_of(self.get());
        if (self->tabButton && !self->TabShown()) self->tabButton->ShowButton();
      });
    }
    return;
  }
  // An idle offer is set back to the hidden position, so the next opening can show it afresh. A
  // tab with a running boost is left alone.
  if (canShowIndicator && !isX2ClickEffect && TabShown()) tabButton->HardSetState(HiddenX, false);
}

void X2ClickIndicator::OpenX2ClickPopup() {
  // While a boost runs the tab is only a countdown, and a tap does nothing.
  if (Runs(TypeTimer::EventX2Click)) return;
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  X2ClickPopup::RegisterTemplate();
  popups->OpenPopup<X2ClickPopup>();
}

void X2ClickIndicator::on_destroy() {
  activeBGAnim.kill();
  iconAnim.kill();
  // The close subscription exists only while the wait is pending.
  if (waitingForSpaceClose)
    if (IMainScreen* gui = IMainScreen::Instance()) gui->OnCloseSpaceScreenEvent.remove_all_of(this);
}
