/*
 * Runs the mission screen: it lists offers, starts one, follows its timer and pays its rewards. On
 * opening it either restores the mission whose timer still exists or shows the idle state.
 * Starting an offer saves the mission, creates the timer and hands it to the active panel, whose
 * completion event then switches rocket, sound and buttons; TakeRewards destroys the timer and
 * pays. The timer's existence marks a mission as running or unclaimed, so the list and new starts
 * are refused while it is there.
 */
#include "planets/missions/MissionPopup.h"

#include <memory>
#include <utility>

#include "core/PlayerData.h"
#include "core/sound/SoundController.h"
#include "core/time/TimeController.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/sinks/MissionBoostPopup.h"
#include "economy/sinks/SinkRewards.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/NarrativeSteps.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/popups/PopupSystem.h"
#include "planets/missions/MissionPayout.h"
#include "planets/missions/MissionTweens.h"
#include "planets/missions/RewardPopup.h"
#include "services/QorvexaLocator.h"
#include "services/ads/RewardedPlacement.h"

namespace {
std::shared_ptr<TimerObject> MissionTimer() { return TimeController::Instance().GetTimer(TypeTimer::MissionTimer); }

bool HasFinishedMission() { return PlayerData::DataProgress && PlayerData::DataProgress->HasFinishedMission(); }

// Each reward is copied into an object of its own, so the saved mission does not depend on the
// offer row it came from, which ClearOffers may destroy.
std::vector<std::shared_ptr<MissionRewardData>> Saved(const std::vector<MissionRewardData>& rewards) {
  std::vector<std::shared_ptr<MissionRewardData>> saved;
  for (const MissionRewardData& reward : rewards) saved.push_back(std::make_shared<MissionRewardData>(reward));
  return saved;
}
}  // namespace

// Gives null when there is no popup system, so callers have to check the result.
MissionPopup* MissionPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<MissionPopup>();
}

void MissionPopup::Initializing() {
  if (skipButton) skipButton->set_active(false);
  if (listOfMissionsWindow) listOfMissionsWindow->set_active(false);
  if (activeMissionWindow) activeMissionWindow->set_active(true);
  RefreshTutorialProgress();
  // Until the first start the list holds the single tutorial offer and is opened right away;
  // afterwards the regular offers are built and the list waits to be opened.
  const bool started = PlayerData::DataProgress && PlayerData::DataProgress->HasStartedFistMission();
  if (started) {
    GenerateMissions();
  } else {
    GenerateTutorialMission();
    OpenListOfMissionsWindow();
  }

  const std::shared_ptr<TimerObject> timer = MissionTimer();
  bool flying = false;
  if (timer && activeMission) {
    const std::shared_ptr<MissionData> mission =
        PlayerData::DataResources ? PlayerData::DataResources->GetCurrentMissionData() : nullptr;
    const MissionType type = mission ? mission->MissionType : MissionType::SimpleMission;
    activeMission->SetActivityOfMission(true);
    // Completeness is reset before SetTimer, since a complete element would ignore the timer. If
    // the timer is already done, SetTimer completes the element within the call, while this popup
    // is not yet subscribed; the branch below therefore sets the idle rocket and plays the sound
    // itself.
    activeMission->SetMissionCompleteness(false);
    CloseListOfMissionsWindow();
    SetMissionActive(true);
    activeMission->SetRewardDatas(MissionPayout::SavedRewards(mission), type, NewCurrencySinksHelper::IsMissionBoost());
    activeMission->SetTimer(timer);
    activeMission->SetIconMission(SpritesOf(type).FlyState);
    if (activeMission->IsMissionComplited()) {
      SetRocket(SpritesOf(type), false);
      SoundController::Play2D(missionComplitedSound.Name);
    } else {
      SetRocket(SpritesOf(type), true);
      SubscribeCompletion();
      flying = true;
    }
  } else {
    if (activeMission) activeMission->SetMissionCompleteness(true);
    SetRocket(simpleRocketSprites, false);
    SetMissionActive(false);
  }
  NarrativeSteps::ShowStep(NarrativeSteps::Step::MissionLaunch, NarrativeSteps::StepDelay);
  // SetMissionActive(true) has started the minigame even for a mission that is already done. This
  // later call has the last word: the game goes on just while the rocket is flying.
  ActivateMinigame(flying);
  CheckMissionBoostUI();
  subscribe(NoEvent, [this] {
    if (IMainScreen* gui = IMainScreen::Instance()) gui->EnableSpaceCanvas();
    if (asteroidMinigame) asteroidMinigame->ExitWithActiveMission();
  });
}

void MissionPopup::OnOpenWindowComplete() {
  BasePopup::OnOpenWindowComplete();
  StartCheckingButtonSkip();
}

void MissionPopup::OpenListOfMissionsWindow() {
  // While a mission runs the list stays closed: each start would make a timer of its own.
  if (MissionTimer()) return;
  // The back key goes back from the list as its Back button does, before it closes the popup.
  engine::Handle<MissionPopup> self(this);
  // The address of the window field is the key under which the closer is kept, and
  // CloseListOfMissionsWindow removes it by the same key. The callback holds a handle, so it does
  // nothing once the popup is gone.
  BackPressHandler::AddCloserInside(static_cast<BasePopup*>(this), &listOfMissionsWindow, [self] {
    if (self) self->CloseListOfMissionsWindow();
  });
  if (listOfMissionsWindow) listOfMissionsWindow->set_active(true);
  if (activeMissionWindow) activeMissionWindow->set_active(false);
}

void MissionPopup::CloseListOfMissionsWindow() {
  BackPressHandler::RemoveCloser(&listOfMissionsWindow);
  if (listOfMissionsWindow) listOfMissionsWindow->set_active(false);
  if (activeMissionWindow) activeMissionWindow->set_active(true);
}

bool MissionPopup::IsListOpen() const { return listOfMissionsWindow && listOfMissionsWindow->active_self(); }

void MissionPopup::SetMissionActive(bool value) {
  isMissionActive = value;
  if (activeMissionPanel) activeMissionPanel->set_active(value);
  if (noActiveMissionPanel) noActiveMissionPanel->set_active(!value);
  ActivateMinigame(value);
}

void MissionPopup::ActivateMinigame(bool value) {
  if (!asteroidMinigame) return;
  if (value)
    asteroidMinigame->StartGame();
  else
    asteroidMinigame->StopGame();
}

// Called by the start button of an offer row. The timer check comes before anything is changed, so
// a refused start leaves the running mission, its saved record and the panel as they were.
void MissionPopup::MissionStarted(MissionElement* element) {
  if (!element || !activeMission) return;
  if (MissionTimer()) {
    engine::Log::warning("MISSIONS: a mission is running already; the start is ignored");
    return;
  }
  SetMissionActive(true);
  activeMission->SetActivityOfMission(true);
  // Clears the completeness left by the previous mission or by the idle state; otherwise the panel
  // would ignore the timer set further down.
  activeMission->SetMissionCompleteness(false);
  CloseListOfMissionsWindow();

  const MissionType type = element->GetMissionType();
  const std::vector<MissionRewardData> rewards = element->GetMissionRewardDatas();
  auto mission = std::make_shared<MissionData>();
  mission->MissionType = type;
  mission->MissionRewards = Saved(rewards);
  // The record is saved before the timer is created, because Initializing takes an existing timer
  // for a running mission and then reads this record for its type and rewards.
  if (PlayerData::DataResources) PlayerData::DataResources->SetCurrentMissionData(mission);
  std::shared_ptr<TimerObject> timer =
      TimeController::Instance().CreateTimer(TypeTimer::MissionTimer, element->GetTime());

  activeMission->ClearRewards();
  activeMission->SetRewardDatas(rewards, type, NewCurrencySinksHelper::IsMissionBoost());
  activeMission->SetTimer(timer);
  SetRocket(SpritesOf(type), true);
  activeMission->SetIconMission(SpritesOf(type).FlyState);

  SubscribeCompletion();
  SoundController::Play2D(missionStartedSound.Name);
  // From now on Initializing builds the regular offers instead of the tutorial one.
  if (PlayerData::DataProgress) PlayerData::DataProgress->SetHasStartedFistMission();
  StartCheckingButtonSkip();
  if (asteroidMinigame) asteroidMinigame->StartGame();
  CheckMissionBoostUI();
  MissionStartedEvent.invoke();
}

// Old subscriptions of this popup are removed first, so completion runs the handler once however
// often this is called.
void MissionPopup::SubscribeCompletion() {
  if (!activeMission) return;
  activeMission->MissionIsComplitedEvent.remove_all_of(this);
  activeMission->MissionIsComplitedEvent.add(this, [this] { CompliteMissionHandler(); });
}

// Runs from the panel's event, when the panel already counts as complete; that is why the
// refreshes below hide the skip and boost buttons. The mission stays active and its timer stays
// registered until the rewards are taken.
void MissionPopup::CompliteMissionHandler() {
  if (activeMission) activeMission->MissionIsComplitedEvent.remove_all_of(this);
  const MissionType type = activeMission ? activeMission->GetMissionType() : MissionType::SimpleMission;
  SetRocket(SpritesOf(type), false);
  SoundController::Play2D(missionComplitedSound.Name);
  StopCheckingButtonSkip();
  RefreshSkipButton();
  if (asteroidMinigame) asteroidMinigame->StopGame();
  CheckMissionBoostUI();
}

void MissionPopup::TakeRewards() {
  // The panel remains complete after the payout, so isMissionActive, cleared below by
  // SetMissionActive(false), is what keeps a second press from paying again.
  if (!activeMission || !activeMission->IsMissionComplited() || !isMissionActive) return;
  // The boost counts for this mission alone: read once, shown as paid, cleared last.
  const bool boosted = NewCurrencySinksHelper::IsMissionBoost();
  // Destroying the timer lets the list open and a new mission start; until then both are refused.
  if (std::shared_ptr<TimerObject> timer = MissionTimer()) TimeController::Instance().DestroyTimer(timer);
  RewardPopup* rewardPopup = RewardPopup::Open();
  const std::vector<MissionRewardData> rewards = activeMission->GetMissionRewardDatas();
  MissionPayout::Pay(rewards, boosted);
  const MissionType type = activeMission->GetMissionType();
  SetRocket(SpritesOf(type), false);
  wasRare = type == MissionType::RareMission;
  if (rewardPopup) rewardPopup->SetRewards(rewards, boosted);
  activeMission->ClearRewards();
  SetMissionActive(false);
  if (PlayerData::DataStatistic) PlayerData::DataStatistic->AddCompletedMission();
  // The flag is set only after this check, so the branch runs once, on the first payout, and swaps
  // the rows for the regular offers. Setting the flag earlier would leave the old rows in the
  // list.
  if (!HasFinishedMission()) {
    ClearOffers();
    GenerateMissions();
  }
  if (PlayerData::DataProgress) PlayerData::DataProgress->SetHasFinishedMission();
  RefreshTutorialProgress();
  StopCheckingButtonSkip();
  RefreshSkipButton();
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->SayAboutComplitenessOfSpaceMission();
  NewCurrencySinksHelper::SetActiveMissionBoost(false);
  CheckMissionBoostUI();
}

// Offers a rewarded video that brings the end of the mission nearer. The callbacks may run after
// the popup is gone: the grant looks up the timer anew and shortens it regardless, while the
// animation and the button check need the popup.
void MissionPopup::Skip30Minutes() {
  RewardedPlacement video;
  video.key = typeAdWarning;
  engine::Handle<MissionPopup> self(this);
  video.grant = [self] {
    if (std::shared_ptr<TimerObject> timer = MissionTimer()) timer->TimeEnd -= SkipSeconds;
    if (self) self->AnimateDecreasedTime(SkipSeconds);
  };
  video.closed = [self] {
    if (self) self->StartCheckingButtonSkip();
  };
  video.cancelled = video.closed;
  // The check stops only if the video really started; closing and cancelling share one callback
  // that resumes it. With another result the check goes on undisturbed.
  if (video.Press() == RewardedPlacement::Result::Started) {
    StopCheckingButtonSkip();
    RefreshSkipButton();
  }
}

// Stopping first keeps a single loop alive, however many times the check is started.
void MissionPopup::StartCheckingButtonSkip() {
  StopCheckingButtonSkip();
  start_routine(CheckSkipEverySecond());
}

void MissionPopup::StopCheckingButtonSkip() {
  // This ends the popup's routines as a whole, so another routine added to this class would stop
  // here too.
  stop_all_routines();
  RefreshSkipButton();
}

// The loop has no end of its own and runs until StopCheckingButtonSkip. Asking again each round
// lets the button appear as soon as a video has loaded.
engine::Routine MissionPopup::CheckSkipEverySecond() {
  while (true) {
    RefreshSkipButton();
    co_await engine::WaitForSeconds{SkipCheckEvery};
  }
}

void MissionPopup::RefreshSkipButton() {
  if (!skipButton) return;
  // The button needs a running, unfinished mission, an earlier mission whose rewards were taken,
  // and a loaded video. The very first mission therefore cannot be shortened. The plugin is asked
  // last, when the other conditions hold.
  const bool running = activeMission && isMissionActive && !activeMission->IsMissionComplited();
  skipButton->set_active(running && HasFinishedMission() && QorvexaLocator::getPlugin()->IsRewardedVideoLoaded());
}

// Plays two effects: a label with the time won pops up and fades, and the countdown pulses. Tweens
// still running on each transform are killed and the scale is reset first, since a second call
// could otherwise start from a half-finished size.
void MissionPopup::AnimateDecreasedTime(double seconds) {
  if (reducedTimeText) {
    engine::Text& text = *reducedTimeText;
    engine::Transform& t = *text.transform();
    engine::TweenManager::instance().kill_target(t.instance_id());
    text.set_text("-" + GameHelper::GetTimeStringLikeClock(seconds, true));
    text.game_object()->set_active(true);
    text.color.a = 1;
    t.set_local_scale({0, 0, 1});
    engine::Handle<engine::Text> h = reducedTimeText;
    engine::tweens::scale(t, {1, 1, 1}, 0.8f).with_ease(engine::Ease::OutBounce);
    // The fade waits 1.8 s and takes 0.5 s, so the label is gone after about 2.3 s. Its alpha is
    // then put back to 1, ready for the next use.
    MissionTweens::Alpha(text, 0, 0.5f).with_delay(1.8f).on_complete([h] {
      if (!h) return;
      h->game_object()->set_active(false);
      h->color.a = 1;
    });
  }
  if (timerTransform) {
    engine::Transform& t = *timerTransform->transform();
    engine::TweenManager::instance().kill_target(t.instance_id());
    t.set_local_scale({1, 1, 1});
    // Grows to 1.1 and returns to 1, 0.8 s each way, so the pulse lasts 1.6 s.
    engine::tweens::sequence()
        .append(engine::tweens::scale(t, {1.1f, 1.1f, 1}, 0.8f).with_ease(engine::Ease::InOutExpo))
        .append(engine::tweens::scale(t, {1, 1, 1}, 0.8f).with_ease(engine::Ease::InOutExpo));
  }
}

void MissionPopup::RefreshTutorialProgress() {
  if (tutorialMessage) tutorialMessage->set_active(!HasFinishedMission());
}

void MissionPopup::OpenMissionBoostPopup() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  MissionBoostPopup::RegisterTemplate();
  MissionBoostPopup* popup = popups->OpenPopup<MissionBoostPopup>();
  if (!popup) return;
  engine::Handle<MissionPopup> self(this);
  // The handler already set on the popup is wrapped, not replaced: it runs first, and the boost
  // widgets are refreshed after it.
  auto previous = popup->MissionBoostBuyHandler;
  popup->MissionBoostBuyHandler = [previous, self] {
    if (previous) previous();
    if (self) self->CheckMissionBoostUI();
  };
  NewCurrencySinksHelper::OpenedMissionBoostPopup();
}

// Settles the boost widgets in one of three states: all hidden, the button on offer, or the boost
// bought, with the button gone and the rocket glowing. Nothing polls this, so code that changes
// the mission, its completeness or the boost has to call it afterwards.
void MissionPopup::CheckMissionBoostUI() {
  const bool shown = NewCurrencySinksHelper::IsExperimentActive();
  if (!shown) {
    if (boostButton) boostButton->set_active(false);
    if (boostGlowRocket) boostGlowRocket->set_enabled(false);
    return;
  }
  // Missing statistics count as no completed mission, so the boost is not offered then, nor during
  // a player's first mission.
  const bool neverCompleted =
      !PlayerData::DataStatistic || PlayerData::DataStatistic->GetData().NumberOfMissionsCompleted <= 0;
  const bool complete = !activeMission || !isMissionActive || activeMission->IsMissionComplited();
  // The glow loops without end, so the old tween is killed before the widgets are set; otherwise
  // it would go on changing the alpha or run beside a new one.
  glowTween.kill();
  if (neverCompleted || complete) {
    if (boostButton) boostButton->set_active(false);
    if (boostButtonAnim) boostButtonAnim->SetPause(true);
    if (boostGlowRocket) boostGlowRocket->set_enabled(false);
    return;
  }
  if (boostButton) boostButton->set_active(true);
  if (boostButtonAnim) boostButtonAnim->SetPause(false);
  if (boostGlowRocket) boostGlowRocket->set_enabled(false);
  if (!NewCurrencySinksHelper::IsMissionBoost()) return;
  if (boostButton) boostButton->set_active(false);
  if (boostButtonAnim) boostButtonAnim->SetPause(true);
  if (activeMission) activeMission->UpdateRewardDataWithBoost();
  if (!boostGlowRocket) return;
  boostGlowRocket->set_enabled(true);
  boostGlowRocket->color.a = 1;
  // Alpha swings between 1 and 0.5, 0.8 s each way, until a later refresh kills the tween.
  glowTween = MissionTweens::Alpha(*boostGlowRocket, 0.5f, 0.8f).with_loops(-1, engine::LoopType::Yoyo);
}

// Coin amounts are fixed from the income of this moment; a later change of income does not alter
// rows already listed.
void MissionPopup::GenerateMissions() {
  for (const MissionOffer& offer : MissionOffers::Regular(SinkRewards::Income())) AddOffer(offer);
}

void MissionPopup::GenerateTutorialMission() { AddOffer(MissionOffers::Tutorial(SinkRewards::Income())); }

// Without a list, a row or its MissionElement, the offer is left out. Rewards are shown unboosted,
// as a boost belongs to the running mission. The row passes itself to the handler, so the same
// code serves whichever row is pressed.
void MissionPopup::AddOffer(const MissionOffer& offer) {
  if (!parentForMissionList) return;
  engine::GameObject* row = engine::Templates::instantiate(OfferRowTemplate, parentForMissionList->transform());
  MissionElement* element = row ? row->get_component<MissionElement>() : nullptr;
  if (!element) return;
  element->SetActivityOfMission(false);
  element->SetTime(offer.Time);
  element->SetIconMission(SpritesOf(offer.Type).FlyState);
  element->SetRewardDatas(offer.Rewards, offer.Type, false);
  element->MissionIsStartedEvent.add(this, [this](MissionElement* started) { MissionStarted(started); });
}

// Rows are gathered first and destroyed afterwards, because immediate destruction during the walk
// would shift the child indices and skip rows. Children without a MissionElement stay.
void MissionPopup::ClearOffers() {
  if (!parentForMissionList) return;
  std::vector<engine::GameObject*> rows;
  engine::Transform* list = parentForMissionList->transform();
  for (std::size_t i = 0; i < list->child_count(); ++i)
    if (list->child(i)->game_object()->get_component<MissionElement>()) rows.push_back(list->child(i)->game_object());
  for (engine::GameObject* row : rows) engine::Object::destroy_immediate(row);
}

// Gives the rows in list order, or nothing without a list. The pointers are not owned and end with
// the rows, for example in ClearOffers.
std::vector<MissionElement*> MissionPopup::OfferRows() const {
  std::vector<MissionElement*> rows;
  if (!parentForMissionList) return rows;
  engine::Transform* list = parentForMissionList->transform();
  for (std::size_t i = 0; i < list->child_count(); ++i)
    if (auto* element = list->child(i)->game_object()->get_component<MissionElement>()) rows.push_back(element);
  return rows;
}

// Types other than RareMission fall back to the simple sprites.
const RocketStateSprites& MissionPopup::SpritesOf(MissionType type) const {
  return type == MissionType::RareMission ? rareRocketSprites : simpleRocketSprites;
}

// The background changes even if there is no rocket image. Sprite, size and height are switched
// together, since the flying and idle states each have their own.
void MissionPopup::SetRocket(const RocketStateSprites& sprites, bool flying) {
  if (environmantImage) environmantImage->texture = flying ? environmantFlyTexture2D : environmantIdleTexture2D;
  if (!rocketImage) return;
  rocketImage->sprite = flying ? sprites.FlyState : sprites.IdleState;
  if (engine::RectTransform* rect = rocketImage->rect_transform()) {
    rect->set_size(flying ? flyRocketSize : idleRocketSize);
    rect->set_anchored_position({0, flying ? FlyRocketY : IdleRocketY});
  }
}
