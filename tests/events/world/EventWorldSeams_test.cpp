/*
 * Starts the whole game, raises the static events through which the main game reports time away,
 * sessions and ads, and reads the outcome back from the world wrappers. The fixture waits for the
 * running seasons first, so the wrappers are live when a test begins. Pause notices are caught by
 * a recording manager, and the event save is compared as a snapshot against the stored text. A
 * board has to be opened, or a season joined, before the steps that count on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/startup/PauseNotifications.h"
#include "board/BoardEvents.h"
#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveController.h"
#include "core/save/SaveManagerBase.h"
#include "core/save/SavesData.h"
#include "engine/json/Json.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/OpenEventWorlds.h"
#include "events/world/EventDataWrapper.h"
#include "services/ads/AdsEvents.h"
#include "services/analytics/Analytics.h"
#include "services/notifications/LocalNotification.h"
#include "support/GameDriver.h"

// The main game reaches the worlds' rules through its own seams: the time away for the amber boxes, the session
// and ad counts and the amber boxes' pause notices, with the schedules the built-in server writes.
namespace {

using gametest::GameDriver;

// Keeps the pending notices by id: scheduling an id again replaces its notice and cancelling
// erases it, so the map shows what is still due after any number of calls.
class Notices : public INotificationManager {
 public:
  void SendNotification(const LocalNotice& notice) override { scheduled[notice.Id] = notice; }
  void CancelNotification(int id) override { scheduled.erase(id); }
  std::string LaunchKey() const override { return {}; }
  std::map<int, LocalNotice> scheduled;
};

class EventWorldSeamsTest : public ::testing::Test {
 protected:
  EventWorldSeamsTest() {
    engine::Log::set_echo(false);
    // EXPECT rather than ASSERT, because the fatal macros return from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(game.StartGame());
    // Three worlds of the build have a season running now; Avian's is still to come.
    EXPECT_TRUE(game.RunUntil([] {
      return GameEventSystem::IsGameEventInProgress(TypeGameEvent::WorldOfRaptors) &&
             GameEventSystem::IsGameEventInProgress(TypeGameEvent::BugsWorld) &&
             GameEventSystem::IsGameEventInProgress(TypeGameEvent::Ocean);
    }));
  }
  ~EventWorldSeamsTest() override {
    // A destructor's body runs before the members are destroyed, so the game member goes down with
    // no notification manager set.
    LocalNotification::SetManager(nullptr);
    engine::Log::set_echo(true);
  }
  static EventDataWrapper& World(TypeGameEvent type) {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  }
  // Joins at the wrapper, without opening a board. The actual season is dereferenced unchecked, so
  // call it only for a world whose season is running.
  static void Join(TypeGameEvent type) {
    const ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
    World(type).StartNewSeason(*manager->GetActualSeason());
  }

  GameDriver game;
};

TEST_F(EventWorldSeamsTest, TimeAwayFillsTheBoxesOfTheRunningWorldsUpToTwoHours) {
  BoardEvents::AbsenceCountedEvent.invoke(3600);
  EXPECT_EQ(World(TypeGameEvent::WorldOfRaptors).GetTimeOfWorkingAmberBox(), 3600);
  EXPECT_EQ(World(TypeGameEvent::BugsWorld).GetTimeOfWorkingAmberBox(), 3600);
  EXPECT_EQ(World(TypeGameEvent::Ocean).GetTimeOfWorkingAmberBox(), 3600);
  EXPECT_EQ(World(TypeGameEvent::Avian).GetTimeOfWorkingAmberBox(), 0) << "its season starts in days";
  // 3600 + 5000 = 8600 is cut to 7200, and the negative absence after it takes nothing out.
  BoardEvents::AbsenceCountedEvent.invoke(5000);
  BoardEvents::AbsenceCountedEvent.invoke(-100);
  EXPECT_EQ(World(TypeGameEvent::WorldOfRaptors).GetTimeOfWorkingAmberBox(), 7200);
}

TEST_F(EventWorldSeamsTest, SessionsAndAdsCountInTheRaptorWorldAloneAndAdsOnlyWhileItIsOpen) {
  IEventStatiscticGetter& raptors = *World(TypeGameEvent::WorldOfRaptors).GetStatiscticDataGetter();
  IEventStatiscticGetter& bugs = *World(TypeGameEvent::BugsWorld).GetStatiscticDataGetter();
  // Counted from a baseline, since starting the game may already have recorded a session.
  const int sessions = raptors.GetDwEventSessionCount(true);
  Analytics::SessionStart();
  AdsEvents::RewardedVideoBookedEvent.invoke();
  AdsEvents::InterstitialBookedEvent.invoke();
  EXPECT_EQ(raptors.GetDwEventSessionCount(true), sessions + 1);
  EXPECT_EQ(raptors.GetDwEventAdRewardWatched(true), 0) << "the board is closed";
  // Both boards are opened, so the zeros expected of the bugs below cannot be put down to a closed
  // board.
  for (TypeGameEvent type : {TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld})
    OpenEventWorlds::Join(type, {.AddAmber = [](double, bool) {}, .SetOfferIsBought = {}});
  AdsEvents::RewardedVideoBookedEvent.invoke();
  AdsEvents::InterstitialBookedEvent.invoke();
  AdsEvents::InterstitialBookedEvent.invoke();
  // The ads came after the join, so the counts agree for either value of the flag.
  for (bool all : {false, true}) {
    EXPECT_EQ(raptors.GetDwEventAdRewardWatched(all), 1);
    EXPECT_EQ(raptors.GetDwEventAdInterstitialWatched(all), 2);
  }
  EXPECT_EQ(bugs.GetDwEventSessionCount(true), 0);
  EXPECT_EQ(bugs.GetDwEventAdRewardWatched(true), 0);
  EXPECT_EQ(bugs.GetDwEventAdInterstitialWatched(true), 0);
}

TEST_F(EventWorldSeamsTest, AWorldWithAnUnrewardedSeasonLeavesANoticeForItsAmberBox) {
  Notices notices;
  LocalNotification::SetManager(&notices);
  Join(TypeGameEvent::WorldOfRaptors);
  World(TypeGameEvent::WorldOfRaptors).AddTimeOfWorkingAmberBox(7000);
  World(TypeGameEvent::BugsWorld).AddTimeOfWorkingAmberBox(1000);  // no season joined: no notice
  PauseNotifications::Schedule("");
  // Fatal on purpose: operator[] below would insert an empty notice for a missing id.
  ASSERT_TRUE(notices.scheduled.contains(5));
  // The box fills in 7200 s and holds 7000, which leaves 200 s, given in milliseconds.
  EXPECT_EQ(notices.scheduled[5].DelayMs, 200 * 1000);
  EXPECT_EQ(notices.scheduled[5].Key, "AmberBox");
  EXPECT_FALSE(notices.scheduled.contains(6));

  Join(TypeGameEvent::BugsWorld);                                  // a fresh board empties the box
  World(TypeGameEvent::BugsWorld).AddTimeOfWorkingAmberBox(7195);  // 5 s short: too close for a notice
  PauseNotifications::Schedule("");
  EXPECT_FALSE(notices.scheduled.contains(6));
  // Emptied again, the box has its full 7200 s to go, so the notice that was held back is now
  // scheduled.
  World(TypeGameEvent::BugsWorld).ClearAmberBox();
  PauseNotifications::Schedule("");
  ASSERT_TRUE(notices.scheduled.contains(6));
  EXPECT_EQ(notices.scheduled[6].DelayMs, 7200 * 1000);
}

TEST_F(EventWorldSeamsTest, ASnapshotTakesTheEventSaveWithItsLiveValues) {
  // Fixes the stored amber at 2000 before the 500 are added; only the live value then reaches
  // 2500.
  GameEventSystem::Save();
  World(TypeGameEvent::WorldOfRaptors).AddAmber(500, false);
  SavesData saves;
  PlayerData::GetSaveManager()->SaveWithSaveLoaderPlugin(saves);
  ASSERT_EQ(saves.savesItems.size(), 4u);
  const SavesItem& events = saves.savesItems[2];
  // The snapshot carries the key in its encrypted form and the value encrypted too, so the text is
  // decrypted before it is parsed.
  EXPECT_EQ(events.Key, SPlayerPrefs::GetEncryptKey(GameEventSystem::SaveKey));
  EXPECT_EQ(engine::json::parse_ordered(SPlayerPrefs::Decrypt(events.Value))["WorldOfRaptors"]["Amber"], 2500);
  // The snapshot writes nothing: the stored save is the one before.
  const auto stored = engine::json::parse_ordered(*SaveController::LoadPrefText(GameEventSystem::SaveKey));
  EXPECT_EQ(stored["WorldOfRaptors"]["Amber"], 2000);
}

}  // namespace
