/*
 * Runs the lesson as a chain of event handlers, each of which drops its own subscription once it
 * has served. The start pauses the game, blocks the main canvas and hides the capsule indicator;
 * BoxAdded and BoxOpened then steer the hand, and CreatureShown puts it away. PopupsChanged closes
 * the lesson by undoing those three settings, paying the reward and raising the finished event.
 * `done` marks the end of the hand's part, not of the lesson.
 */
#include "tutorial/MergeScenario.h"

#include <vector>

#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CatsLifeZone.h"
#include "board/GameController.h"
#include "board/StoreBoxesController.h"
#include "core/PlayerData.h"
#include "core/data/TypeMoney.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "kit/IMainScreen.h"
#include "kit/IMainWindow.h"
#include "kit/popups/PopupSystem.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/story/NarrativeTutorialController.h"

namespace {

StoreBoxesController* Boxes() {
  GameController* game = GameController::Instance();
  return game ? game->GetStoreBoxesController() : nullptr;
}

CatController* Cats() {
  GameController* game = GameController::Instance();
  return game ? game->catController.get() : nullptr;
}

void SetCapsuleIndicator(bool visible) {
  const IMainScreen* gui = IMainScreen::Instance();
  const IMainWindow* window = gui ? gui->GetMainGameWindow() : nullptr;
  if (engine::RectTransform* capsule = window ? window->GetCapsuleProgress() : nullptr)
    capsule->game_object()->set_active(visible);
}

// A target that is gone gives the zero point, so the slide callbacks can go on calling this after
// the object is destroyed.
engine::Vector2 Above(const engine::Handle<engine::Transform>& target) {
  engine::Transform* t = target.get();
  return t ? TutorialHand::PointAbove(t->position()) : engine::Vector2{};
}

}  // namespace

bool MergeScenario::TryToActivateTutorialScenario() {
  done = false;
  GameController* game = GameController::Instance();
  if (game) {
    const engine::Vector2 at = CatsLifeZone::GetRandomVector2();
    // This creature is the one the box's creature is later merged onto.
    game->CreateCat(0, {at.x, at.y, 0}, false, -1);
  }
  if (StoreBoxesController* boxes = Boxes()) {
    boxes->StoreBoxAddedEvent.add(this, [this](engine::Transform* box) { BoxAdded(box); });
    boxes->StoreBoxOpenedEvent.add(this, [this](int) { BoxOpened(); });
  }
  if (game) game->SetPauseGame(true);
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(true, true);
  // The capsule timer stands still with the game; its indicator comes back with the reward.
  SetCapsuleIndicator(false);
  return true;
}

void MergeScenario::BoxAdded(engine::Transform* box) {
  // Only the first box matters. Dropping the subscription before the null tests keeps a later box
  // from moving the hand again.
  if (StoreBoxesController* boxes = Boxes()) boxes->StoreBoxAddedEvent.remove_all_of(this);
  TutorialHand* hand = tutorialHand.get();
  if (!hand || !box) return;
  engine::Handle<engine::Transform> target(box);
  hand->Show(true);
  hand->SetPosition(Above(target));
  // A press-and-hold on the box, following it while it lands.
  hand->Sliding([target] { return Above(target); }, [target] { return Above(target); });
}

void MergeScenario::BoxOpened() {
  if (done) return;
  TutorialHand* hand = tutorialHand.get();
  if (hand) {
    // The hold on the box has to end before the hand is given its next movement.
    hand->StopMove();
    hand->StopClicking();
  }
  if (StoreBoxesController* boxes = Boxes()) {
    boxes->StoreBoxOpenedEvent.remove_all_of(this);
    boxes->StoreBoxAddedEvent.remove_all_of(this);
  }
  CatController* cats = Cats();
  const std::vector<Cat*> active = cats ? cats->GetAllActiveCats() : std::vector<Cat*>{};
  // Relies on the order of the list: index 0 is taken as the creature from the start, index 1 as
  // the one from the box. With fewer than two there is no drag to show, but the lesson still goes
  // on to wait for its events.
  if (hand && active.size() >= 2) {
    Cat& first = *active[0];
    Cat& bought = *active[1];
    engine::Handle<engine::Transform> from(bought.transform());
    engine::Handle<engine::Transform> onto(first.transform());
    hand->SetPosition(Above(from));
    // The copy the hand carries has no glow; the real creature keeps it.
    bought.SwitchToExampleCat(false);
    hand->CreateExampleCat(bought);
    bought.SwitchToExampleCat(true);
    // Slides from the new creature to the first one, with both ends looked up through handles
    // because either creature may move or vanish in the merge.
    hand->Sliding([from] { return Above(from); }, [onto] { return Above(onto); });
  }
  // Subscribed only now, so the creature made at the start of the lesson cannot set this off.
  if (cats) cats->CreatedNewCatEvent.add(this, [this] { CreatureShown(); });
  if (IPopupController* popups = PopupSystem::Instance()) {
    popups->OnAmountActivePopupsChangingEvent().add(this, [this] { PopupsChanged(); });
    // Tells StopListening that there is a popup subscription to drop.
    listeningToPopups = true;
  }
}

void MergeScenario::CreatureShown() {
  if (done) return;
  if (CatController* cats = Cats()) cats->CreatedNewCatEvent.remove_all_of(this);
  if (TutorialHand* hand = tutorialHand.get()) {
    hand->StopSliding();
    hand->Show(false);
  }
  // From here BoxOpened does nothing more, while the finish still waits for the popups to close.
  done = true;
}

void MergeScenario::PopupsChanged() {
  IPopupController* popups = PopupSystem::Instance();
  // Hears each change of the popup count: a change that leaves one open is ignored, and the one
  // that reaches 0 ends the lesson.
  if (!popups || popups->GetAmountActivePopups() > 0) return;
  popups->OnAmountActivePopupsChangingEvent().remove_all_of(this);
  listeningToPopups = false;
  if (GameController* game = GameController::Instance()) game->SetPauseGame(false);
  SetCapsuleIndicator(true);
  if (PlayerResourcesDataWrapper* resources = PlayerData::DataResources.get())
    resources->AddMoney(RewardCoins, TypeMoney::Coin, true);
  // This also clears the event's subscribers, so it must be raised once only; the popup
  // subscription dropped above sees to that.
  RaiseFinished();
  if (NarrativeTutorialController* narrative = NarrativeTutorialController::Instance())
    narrative->ShowStep(NarrativeStep::FirstMerge, {}, {}, NarrativeDelay);
  // The canvas opens last, after the reward, the finished event and the request for the story
  // step.
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(false, true);
}

// The lesson can be destroyed at any stage, so this covers the subscriptions of all of them.
void MergeScenario::StopListening() {
  if (StoreBoxesController* boxes = Boxes()) {
    boxes->StoreBoxAddedEvent.remove_all_of(this);
    boxes->StoreBoxOpenedEvent.remove_all_of(this);
  }
  if (CatController* cats = Cats()) cats->CreatedNewCatEvent.remove_all_of(this);
  if (listeningToPopups)
    if (IPopupController* popups = PopupSystem::Instance())
      popups->OnAmountActivePopupsChangingEvent().remove_all_of(this);
}

void MergeScenario::on_destroy() { StopListening(); }
