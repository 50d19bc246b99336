/*
 * Counts what the player does and how long sessions last, inside the statistics record. Session
 * start is tied to clock synchronization: SubscribeNewSession waits for it, and NewSession counts
 * the session and drops the subscription. Durations grow between time check points:
 * CompliteLastSession closes the previous session and sets a new point, then
 * RefreshSessionDuration adds the time since the last one. The other methods keep tap, mission and
 * advert warning counters, some of which raise events or feed quests.
 */
#include "core/wrappers/PlayerStatisticDataWrapper.h"

#include <algorithm>
#include <cmath>

#include "core/AnalyticsReport.h"
#include "core/PlayerDataState.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerAchievementDataWrapper.h"
#include "core/wrappers/QuestProgress.h"

namespace {

// Assumes the warning types run from 0 to SkipTimerQuests without gaps; a type added after that
// one must take its place here.
constexpr int32_t AdWarningCount = static_cast<int32_t>(TypeAdWarning::SkipTimerQuests) + 1;
constexpr double SecondsPerDay = 86400;

// Session time needs the real clock; without it the bookkeeping waits.
ITimeController* Clock() { return TimeController::Service(); }

}  // namespace

PlayerStatisticDataWrapper::PlayerStatisticDataWrapper(::PlayerStatisticData& data) : playerStatisticData(&data) {
  // A threshold of 0 would stay 0 under the doubling in SetCountGlobalTappedCats.
  if (data.NextCountTappedCatsForSendToAmplitude == 0)
    data.NextCountTappedCatsForSendToAmplitude = OldRecordTapThreshold;
  InitShowedRewardItemsInfo();
}

// The subscription captures this, so without the removal a later synchronization would call a
// destroyed object.
PlayerStatisticDataWrapper::~PlayerStatisticDataWrapper() { SynchronizedTime::OnSynchronized.remove_all_of(this); }

void PlayerStatisticDataWrapper::InitShowedRewardItemsInfo() {
  auto& items = playerStatisticData->ShowedRewardItemsInfo;
  std::erase(items, nullptr);
  if (static_cast<int32_t>(items.size()) == AdWarningCount) return;
  for (int32_t value = 0; value < AdWarningCount; ++value) {
    const auto type = static_cast<TypeAdWarning>(value);
    const bool present = std::any_of(items.begin(), items.end(), [type](const auto& i) { return i->AdsType == type; });
    if (!present) items.push_back(std::make_shared<AdsRewardTypeItem>(type, 0, 0));
  }
}

void PlayerStatisticDataWrapper::NewSession() {
  // The subscription survives this return, so the next synchronization tries again.
  if (!Clock()) return;
  // The analytics report the session counter as it was before this session.
  AnalyticsReport::SessionStart();
  ++playerStatisticData->Session;
  playerStatisticData->spendCrystalsAtLastSession = 0;
  playerStatisticData->spendCoinsAtLastSession = 0;
  if (playerStatisticData->Session > 1 && PlayerDataState::DataAchievement)
    PlayerDataState::DataAchievement->SayAboutReturnToTheGame();
  // Later synchronizations in the same run must not count another session.
  SynchronizedTime::OnSynchronized.remove_all_of(this);
}

void PlayerStatisticDataWrapper::SubscribeNewSession() {
  // Subscribes before the direct call because NewSession removes the subscription; the other way
  // round it would remain and count a second session.
  SynchronizedTime::OnSynchronized.add(this, [this] { NewSession(); });
  if (SynchronizedTime::IsTimeSynced) NewSession();
}

void PlayerStatisticDataWrapper::CompliteLastSession() {
  ITimeController* clock = Clock();
  if (!clock) return;
  // A check point above 0 means time was measured before: 600 seconds move to LastSessionDuration
  // and the new count starts at 0.
  if (playerStatisticData->SaveTimeCheckPoint > 0) {
    playerStatisticData->LastSessionDuration = playerStatisticData->NowSessionDuration;
    playerStatisticData->NowSessionDuration = 0;
  }
  playerStatisticData->LastSessionsAdsCount = 0;
  // Time is measured afresh from here, so the hours the game was closed do not enter
  // RefreshSessionDuration.
  playerStatisticData->SaveTimeCheckPoint = clock->GetCurrentTime();
}

void PlayerStatisticDataWrapper::RefreshSessionDuration() {
  ITimeController* clock = Clock();
  if (!clock) return;
  const double now = clock->GetCurrentTime();
  // A clock set back adds nothing; the check point follows it.
  const double elapsed = now - playerStatisticData->SaveTimeCheckPoint;
  if (elapsed >= 0) playerStatisticData->NowSessionDuration += elapsed;
  playerStatisticData->SaveTimeCheckPoint = now;
}

int32_t PlayerStatisticDataWrapper::CurrentDay() {
  ITimeController* clock = Clock();
  if (!clock) return 0;
  const double now = clock->GetCurrentTime();
  if (playerStatisticData->FirstDayTimestamp <= 0) playerStatisticData->FirstDayTimestamp = now;
  // Full 24-hour spans since the first call, not calendar days: 90000 seconds give 1, and the
  // first day is 0.
  return static_cast<int32_t>(std::trunc((now - playerStatisticData->FirstDayTimestamp) / SecondsPerDay));
}

void PlayerStatisticDataWrapper::AddGlobalTap(int32_t catID) {
  SetCountGlobalTappedCats(playerStatisticData->CountGlobalTappedCats + 1);
  TapOnCatEvent.invoke(catID);
}

// AddGlobalTap raises the total by one, which lets the equality test meet each threshold.
// ClicksDaily grows by one per call, whatever the value.
void PlayerStatisticDataWrapper::SetCountGlobalTappedCats(int32_t value) {
  playerStatisticData->CountGlobalTappedCats = value;
  ++playerStatisticData->ClicksDaily;
  // Analytics hears about taps at 100, 200, 400, ...
  if (playerStatisticData->NextCountTappedCatsForSendToAmplitude == value)
    playerStatisticData->NextCountTappedCatsForSendToAmplitude *= 2;
}

void PlayerStatisticDataWrapper::SetCountGotX2Effect(int32_t value) {
  playerStatisticData->CountGotX2Effect = value;
  x2TapCatEvent.invoke();
}

void PlayerStatisticDataWrapper::AddCompletedMission() {
  ++playerStatisticData->NumberOfMissionsCompleted;
  ++playerStatisticData->MissionsCompletedDaily;
  QuestProgress::TrackProgress(QuestType::FinishMissions, 1);
}

bool PlayerStatisticDataWrapper::IsTypeAdWarningShowed(TypeAdWarning type) const {
  const auto& items = playerStatisticData->ShowedRewardItemsInfo;
  return std::any_of(items.begin(), items.end(),
                     [type](const auto& i) { return i->AdsType == type && i->NumberOfWatching > 0; });
}

void PlayerStatisticDataWrapper::SetAdWarningAsShowed(TypeAdWarning type) {
  auto& items = playerStatisticData->ShowedRewardItemsInfo;
  // The daily report zeroes the first item of a type, so a second one keeps the warning passed.
  if (!IsTypeAdWarningShowed(type)) {
    items.push_back(std::make_shared<AdsRewardTypeItem>(type, 1, 1));
    return;
  }
  // Later showings count on the first item of the type: beside (0, 0) the first showing adds (1,
  // 1), and the next one turns the (0, 0) into (1, 1).
  for (auto& item : items) {
    if (item->AdsType != type) continue;
    ++item->NumberOfWatching;
    ++item->LastSessionsWatched;
    return;
  }
}
