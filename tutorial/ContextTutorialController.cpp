/*
 * Counts fixed steps without input while the board is free and, past one of two limits, sends the
 * shared tutorial hand to the egg indicator or to a creature. fixed_update drives this: it checks
 * Blocked first, then input, then tries the egg hint before the creature hint. A Try method
 * returns true once the hand is on its way, and that result becomes `active`, which bars a second
 * hint until Clear resets it. The ways of ending a hint differ in what they do with the hand after
 * Clear: fly it off, hide it, or leave it to a lesson.
 */
#include "tutorial/ContextTutorialController.h"

#include "board/Cat.h"
#include "board/GameController.h"
#include "board/GoldBubbleIndicator.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/UpgradeShopElement.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "kit/IMainScreen.h"
#include "kit/IMainWindow.h"
#include "tutorial/ScenarioBase.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialServices.h"

namespace {

constexpr int kFirstBubbleRegion = 1;
constexpr int kLastBubbleRegion = 3;
constexpr int kBubbleImprovementBase = 6;  // region r's bubbles are improvement kind 6 + r
constexpr int kRegionsForCreatureHint = 2;

// Without a main screen the map counts as closed, so it blocks no hint.
bool SpaceMapOpen() {
  const IMainScreen* gui = IMainScreen::Instance();
  return gui && !gui->IsSpaceMapClosed();
}

engine::RectTransform* EggIndicator() {
  const IMainScreen* gui = IMainScreen::Instance();
  const IMainWindow* window = gui ? gui->GetMainGameWindow() : nullptr;
  return window ? window->GetEggProgress() : nullptr;
}

}  // namespace

void ContextTutorialController::start() {
  instance = engine::Handle<ContextTutorialController>(this);
  subscribe(UpgradeShopElement::FirstRegionBubbleShopClosedEvent,
            [this](BasePopup* shop) { FirstStartBubbleIndicatorTap(shop); });
}

// The event is static and its handler captures a bare `this`, so the subscription must not outlive
// the component.
void ContextTutorialController::on_destroy() { GoldBubbleIndicator::OnClickedActive.remove_all_of(this); }

// A controller that does not exist yet counts as not blocking.
bool ContextTutorialController::Blocked() const {
  if (ScenarioBase::AnyPopupOpen() || SpaceMapOpen()) return true;
  if (const GameController* game = GameController::Instance(); game && game->IsChangingRegion()) return true;
  if (const TutorialController* tutorial = TutorialController::Instance(); tutorial && tutorial->IsTutorialActive())
    return true;
  return TutorialServices::AnyEventWorldOpen();
}

void ContextTutorialController::fixed_update() {
  if (Blocked()) {
    StopAnyHint();
    return;
  }
  // Counting comes before the input test, so a held touch leaves the counter at 0. The egg hint is
  // first tried at step 251 and, while it fails, again on each step; from step 501 the creature
  // hint gets its turn after it.
  counter += 1;
  const bool mouseHeld = engine::Input::mouse_button(0);
  if (engine::Input::touch_count() > 0 || mouseHeld) {
    counter = 0;
    // Only the creature hint ends on a touch. The egg hint keeps running, since the player has to
    // touch the bubble to follow it.
    if (active && currentContextTutorial == TypeContextTutorial::CreatureTap) StopHint();
    if (mouseHeld) return;
  }
  if (counter > EggHintSteps && !active) {
    active = TryEggHint();
    if (active) return;
  }
  if (counter > CreatureHintSteps && !active) active = TryCreatureHint();
}

// Skips both the idle count and Blocked. The next fixed_update still tests Blocked and can end the
// hint again.
void ContextTutorialController::FirstStartBubbleIndicatorTap(BasePopup* /*popup*/) {
  if (active) return;
  active = TryEggHint();
}

bool ContextTutorialController::TryEggHint() {
  PlanetItemWrapper* planet = CurrentPlanet();
  TutorialHand* hand = tutorialHand.get();
  if (!planet || !hand) return false;
  const int region = planet->GetIdCurrentRegion();
  if (region < kFirstBubbleRegion || region > kLastBubbleRegion) return false;
  // The range check above keeps the cast to kinds 7, 8 and 9; region 2 gives 8.
  const auto kind = static_cast<TypeImprovement>(kBubbleImprovementBase + region);
  const ImprovementDataItemWrapper* bubbles =
      planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(kind);
  if (!bubbles || !bubbles->IsBoughtForUsing()) return false;
  // The recharge time itself still counts as not ready; the clock must be past it.
  if (TimeController::Instance().GetCurrentTime() <= planet->PlanetCapsuleData->GetRechargeTimestamp(region))
    return false;
  engine::Vector2 egg{};
  if (engine::RectTransform* indicator = EggIndicator()) {
    const engine::Rect r = indicator->screen_rect();
    // The middle of the indicator: x 100 with width 40 gives 120.
    egg = {r.x + r.width / 2, r.y + r.height / 2};
  }
  currentContextTutorial = TypeContextTutorial::BubbleIndicatorTap;
  hand->SetEnableCanvas(true);
  hand->Show(true);
  hand->Rotate(EggHandTurn);
  hand->SetPosition(hand->GetFarPosition());
  // The callback runs after the flight, when the hand may be gone, so it holds a handle and not
  // the pointer.
  engine::Handle<TutorialHand> handle(hand);
  hand->Move({egg.x, egg.y, 0}, FlyInSeconds, false, [handle] {
    if (handle) handle->Clicking(-1, PressSpeed);
  });
  // Removing first keeps a single subscription however often the hint starts.
  GoldBubbleIndicator::OnClickedActive.remove_all_of(this);
  GoldBubbleIndicator::OnClickedActive.add(this, [this](int) { StopHint(); });
  if (PlayerData::DataStatistic) PlayerData::DataStatistic->GetData().StartBubbleTapContextTutor += 1;
  return true;
}

bool ContextTutorialController::TryCreatureHint() {
  PlanetItemWrapper* first = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanetByIndex(0) : nullptr;
  TutorialHand* hand = tutorialHand.get();
  // Progress is read from the planet at index 0, not from the current one, and at least two
  // regions must be open there.
  if (!hand || !first || first->PlanetProgressData->GetNumberOpenedRegions() < kRegionsForCreatureHint) return false;
  if (SpaceMapOpen()) return false;
  Cat* cat = ScenarioBase::HighestCreature();
  if (!cat) return false;
  currentContextTutorial = TypeContextTutorial::CreatureTap;
  hand->SetEnableCanvas(true);
  hand->Show(true);
  hand->SetPosition(hand->GetFarPosition());
  // The flight aims at where the creature stands now. Following starts only on arrival and makes
  // up for what it moved meanwhile.
  const engine::Vector2 above = TutorialHand::PointAbove(cat->transform()->position());
  engine::Handle<TutorialHand> handle(hand);
  engine::Handle<engine::Transform> target(cat->transform());
  hand->Move({above.x, above.y, 0}, FlyInSeconds, false, [handle, target] {
    if (!handle) return;
    handle->Clicking(-1, PressSpeed);
    // A creature that merged away leaves the hand where it is.
    if (target) handle->StartFollowing(target.get());
  });
  if (PlayerData::DataStatistic) PlayerData::DataStatistic->GetData().StartTapCreatureContextTutor += 1;
  return true;
}

// Resets the state only and leaves the hand to the caller. It also drops the bubble subscription,
// so a later release does not end a hint that is already over.
void ContextTutorialController::Clear() {
  counter = 0;
  active = false;
  currentContextTutorial = TypeContextTutorial::None;
  GoldBubbleIndicator::OnClickedActive.remove_all_of(this);
}

void ContextTutorialController::SendAway() {
  TutorialHand* hand = tutorialHand.get();
  if (!hand) return;
  hand->StopFollowing();
  hand->StopMove();
  hand->StopClicking();
  const engine::Vector2 away = hand->GetFarPosition();
  engine::Handle<TutorialHand> handle(hand);
  // The turn is reset only at the end of the flight, so the hand does not swing round while it is
  // still visible.
  hand->Move({away.x, away.y, 0}, FlyAwaySeconds, false, [handle] {
    if (!handle) return;
    handle->ResetRotation();
    handle->Show(false);
    handle->SetEnableCanvas(false);
  });
}

// Runs on each blocked step, so the idle count starts from 0 once the board is free. With no hint
// active it must not touch the hand, because a running lesson may be using it.
void ContextTutorialController::StopAnyHint() {
  counter = 0;
  if (!active) return;
  Clear();
  TutorialHand* hand = tutorialHand.get();
  if (!hand) return;
  if (hand->IsShown()) {
    SendAway();
  } else {
    hand->StopClicking();
    hand->Show(false);
    hand->ResetRotation();
  }
}

void ContextTutorialController::StopHint() {
  Clear();
  SendAway();
}

// The hand stays shown with its canvas on, because the lesson uses it next; only the motions and
// the turn of the hint are undone.
void ContextTutorialController::YieldToScenario() {
  if (!active) return;
  Clear();
  if (TutorialHand* hand = tutorialHand.get()) {
    hand->StopFollowing();
    hand->StopMove();
    hand->StopClicking();
    hand->ResetRotation();
  }
}
