/*
 * Builds the watchers whose rules differ only in data: the event that wakes them, the number they
 * read and whether they show progress. The two member pointers are fixed at construction and
 * applied later, one by WatchedEvent to the data it is handed, the other by SetActualValue to the
 * current player data. Because no object is bound, a watcher keeps working when the player data is
 * replaced by another instance. The macro then turns each row of the table into a final class with
 * a default constructor, which the factory can make by type.
 */
#pragma once

#include "core/wrappers/PlayerAchievementDataWrapper.h"
#include "goals/achievements/AchievementWatcherBase.h"

namespace Achievements {

// A type that follows one counter of the achievement data under the base rule. Without a counter the value stays
// 0, so a refresh never unlocks a further level: such a type unlocks at most one level per event.
class AchievementWatcherCounter : public AchievementWatcherBase {
 protected:
  using Counter = int32_t (PlayerAchievementDataWrapper::*)() const;
  using WatchedMember = engine::Event<int32_t> PlayerAchievementDataWrapper::*;

  AchievementWatcherCounter(TypeAchievement type, WatchedMember event, Counter counter, bool showsProgress)
      : AchievementWatcherBase(type), event(event), counter(counter), showsProgress(showsProgress) {}

  void SetActualValue() override;
  // The reference points into the data passed in, so it must not be used after that object is
  // gone.
  engine::Event<int32_t>& WatchedEvent(PlayerAchievementDataWrapper& data) const override { return data.*event; }

 public:
  // A type without progress answers -1 instead of a fraction; this affects only the display value,
  // while unlocking still goes by the counter.
  float GetProgress() const override { return showsProgress ? AchievementWatcherBase::GetProgress() : -1.0f; }

 private:
  WatchedMember event;
  Counter counter;
  bool showsProgress;
};

// Type and Event are pasted behind their scope names, so a row gives bare member names. Counter is
// used as written, which is why a row passes a full member pointer or nullptr.
#define GLIMMORA_COUNTER_WATCHER(Class, Type, Event, Counter, ShowsProgress)                                   \
  class Class final : public AchievementWatcherCounter {                                                       \
   public:                                                                                                     \
    Class() : AchievementWatcherCounter(TypeAchievement::Type, &PlayerAchievementDataWrapper::Event, Counter, \
                                        ShowsProgress) {}                                                      \
  };

using W = PlayerAchievementDataWrapper;
GLIMMORA_COUNTER_WATCHER(AchievementWatcherClicks, Click, NumberOfClicksIsChangedEvent, &W::GetNumberOfClicks, true)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherMerges, Merge, NumberOfMergesIsChangedEvent, &W::GetNumberOfMerges, true)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherUpgradePurchases, PurchaseUpgrades,
                         NumberOfPurchasedUpgradesIsChangedEvent, &W::GetNumberOfAchievementPurchaseUpgrades, true)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherPurchaseCreature, PurchaseCreature, PurchaseCreatureEvent,
                         &W::GetNumberOfPurchasingCreatures, true)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherCollectFromPiggyBank, CollectFromPiggyBank, CollectFromPiggyBankEvent,
                         &W::GetNumberOfCollectingFromPiggyBank, true)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherSettingsOpen, Settings, OpenSettingsEvent, nullptr, true)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherCreditsOpen, Credits, OpenCreditsEvent, nullptr, false)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherEraSwitch, SwitchBetweenEras, EraSwitchEvent,
                         &W::GetNumberOfSwitchingBetweenEras, true)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherDoNothing, DoNothing, PlayerDidNothing, &W::GetMaxIdleTime, false)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherCollectFromFullPiggyBank, FullPiggyBank, CollectFromFullPiggyBankEvent,
                         nullptr, false)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherReturnToTheGame, ReturnToTheGame, ReturnToTheGameEvent,
                         &W::GetNumberOfReturnsToTheGame, true)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherSpaceMissions, SpaceMissions, SpaceMissionIsComplitedEvent,
                         &W::GetNumberOfComplitedSpaceMission, true)
GLIMMORA_COUNTER_WATCHER(AchievementWatcherPlanetPurchase, PlanetPurchase, PurchasePlanetEvent,
                         &W::GetNumberOfPurchasedPlanets, false)
#undef GLIMMORA_COUNTER_WATCHER

}  // namespace Achievements
