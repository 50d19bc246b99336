/*
 * Drives the widgets of one mission entry, be it an offer waiting for its start button or the
 * panel of the mission under way. The setters push name, icon, duration and rewards into the
 * widgets, and two flags, active and complete, decide which buttons and texts show. Once a timer
 * is set, each fixed update polls it, refreshes the countdown and, at its end, completes the
 * element and raises an event. Activity is set before completeness, because the completed text and
 * the bar depend on both flags.
 */
#include "planets/missions/MissionElement.h"

#include <string>
#include <utility>

#include "core/time/TimeController.h"
#include "engine/core/Log.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"

namespace {
std::string_view TypeName(MissionType type) {
  return type == MissionType::RareMission ? "RareMission" : "SimpleMission";
}
}  // namespace

std::optional<engine::Sprite> MissionElement::IconMission() const {
  return iconMissionImage ? iconMissionImage->sprite : std::nullopt;
}

void MissionElement::SetIconMission(std::optional<engine::Sprite> sprite) {
  if (iconMissionImage) iconMissionImage->sprite = std::move(sprite);
}

void MissionElement::PressMisionStart() { MissionIsStartedEvent.invoke(this); }

void MissionElement::SetActivityOfMission(bool active) {
  missionRewards.Init();
  isMissionActive = active;
  if (backGroundRect) {
    engine::Vector2 size = backGroundRect->size_delta();
    size.y = static_cast<float>(active ? hightWithFriends : hightWithoutFriends);
    backGroundRect->set_size_delta(size);
  }
  if (startButton) startButton->set_active(!active);
  if (takePricesButton) takePricesButton->set_active(active);
  if (!active) {
    if (timerProgressBar) timerProgressBar->SetNewAmmount(0);
    if (compliteText) compliteText->set_active(false);
  }
}

// The take button follows the argument alone: until completion it is half transparent and ignores
// clicks. The bar is hidden just when an active mission is complete, so an idle element marked
// complete keeps it switched on.
void MissionElement::SetMissionCompleteness(bool complete) {
  isMissionComplite = complete;
  if (compliteText) compliteText->set_active(isMissionActive && complete);
  if (takePricesCanvasGroup) {
    takePricesCanvasGroup->interactable = complete;
    takePricesCanvasGroup->blocks_raycasts = complete;
    takePricesCanvasGroup->alpha = complete ? 1.f : 0.5f;
  }
  if (timerProgressBar) timerProgressBar->game_object()->set_active(!(isMissionActive && complete));
}

void MissionElement::SetRewardDatas(std::vector<MissionRewardData> rewards, MissionType type, bool isBoost) {
  missionRewards.Init();
  missionRewardDatas = std::move(rewards);
  missionType = type;
  if (missionNameText) missionNameText->set_text(Localizator::Translate(TypeName(type)));
  for (const MissionRewardData& reward : missionRewardDatas) {
    switch (reward.RewardType) {
      case MissionRewardType::Creature:
        missionRewards.AddCreatureReward();
        break;
      case MissionRewardType::Diamonds:
        missionRewards.AddMoneyReward(TypeMoney::Diamond, reward.Value, isBoost);
        break;
      case MissionRewardType::Coins:
        missionRewards.AddMoneyReward(TypeMoney::Coin, reward.Value, isBoost);
        break;
    }
  }
}

void MissionElement::SetTime(double seconds) {
  time = seconds;
  if (timerText) timerText->set_text(GameHelper::GetTimeStringLikeClock(seconds, false));
}

void MissionElement::SetTimer(std::shared_ptr<TimerObject> watched) {
  timer = std::move(watched);
  CheckTimerComplite();
}

void MissionElement::CheckTimerComplite() {
  // A complete element ignores its timer, so SetMissionCompleteness(false) must come before
  // SetTimer when the element is reused.
  if (!isMissionActive || isMissionComplite || !timer) return;
  ITimeController& clock = TimeController::Instance();
  if (timerText) timerText->set_text(GameHelper::GetTimeStringLikeClock(clock.GetTimeLeft(*timer), true));
  if (timerProgressBar) timerProgressBar->SetNewAmmount(timer->GetProgress(clock.GetCurrentTime()));
  if (!timer->IsDone) return;
  // The state is settled before the event, so a listener finds a complete element without a timer,
  // and the next poll returns early instead of raising the event again.
  SetMissionCompleteness(true);
  timer = nullptr;
  MissionIsComplitedEvent.invoke();
}

void MissionElement::UpdateRewardDataWithBoost() { missionRewards.UpdateBoostedReward(); }

void MissionElement::ClearRewards() { missionRewards.Clean(); }

void MissionElement::on_destroy() {
  MissionIsStartedEvent.clear();
  MissionIsComplitedEvent.clear();
}
