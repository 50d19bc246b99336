#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "core/time/TimeController.h"
#include "engine/services/Config.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "support/GameDriver.h"

namespace eventworld {

// The running game with both worlds of the build on one fixed season, 1.9.2020 to 11.9.2020 (ten days, so the
// offer window is the last three), and a player who saved before (purchases need one).
class WorldGameTest : public ::testing::Test {
 protected:
  static constexpr double Day = 86400;
  static constexpr double SeasonStart = 1598918400;
  static constexpr double SeasonEnd = SeasonStart + 10 * Day;

  explicit WorldGameTest(uint64_t diamonds = 0) {
    engine::Log::set_echo(false);
    const std::filesystem::path schedules = game.DataFolder() / "schedules";
    std::filesystem::create_directories(schedules);
    for (const char* world : {"WorldOfRaptors", "BugsWorld"})
      std::ofstream(schedules / (std::string(world) + ".txt")) << "season_1,1.9.2020,11.9.2020";
    engine::Config::instance().load_text(R"({"SeasonSchedulesFolder": ")" + schedules.string() + R"("})");
    SaveData save;
    save.SaveCount = 7;
    save.ResourcesData.Diamonds = diamonds;
    save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
    save.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
    EXPECT_TRUE(SaveController::SavePrefData("Data", save));
  }
  ~WorldGameTest() override { engine::Log::set_echo(true); }

  // The game at that second of the season, both worlds' seasons joined and their planets opened once.
  void StartAt(double now) {
    ASSERT_TRUE(game.StartGame());
    SetClock(now);
    ASSERT_TRUE(game.RunUntil([] {
      return GameEventSystem::IsGameEventInProgress(TypeGameEvent::WorldOfRaptors) &&
             GameEventSystem::IsGameEventInProgress(TypeGameEvent::BugsWorld);
    }));
    for (TypeGameEvent type : {TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld}) {
      World(type).StartNewSeason(*GameEventSystem::GetSeasonManager(type)->GetActualSeason());
      World(type).SetFirstTimeOfOpeninigEventPlanet(true);
    }
    game.Seconds(1);
  }
  static void SetClock(double now) { TimeController::Instance().HardSetSyncTime(now); }
  static double Now() { return TimeController::Instance().GetCurrentTime(); }

  static EventDataWrapper& World(TypeGameEvent type = TypeGameEvent::WorldOfRaptors) {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  }
  // The world's object on or off, as its opening from the space map and its closing do.
  static void SetOpen(bool open, TypeGameEvent type = TypeGameEvent::WorldOfRaptors) {
    GameEventSystem::GetGameEventControllerAs<EventWorldController>(type)->game_object()->set_active(open);
  }
  void Open(TypeGameEvent type = TypeGameEvent::WorldOfRaptors) {
    SetOpen(true, type);
    game.Seconds(0.6);
  }
  template <class P>
  bool WaitForPopup() {
    return game.RunUntil([&] { return game.Popup<P>() != nullptr; }, 240);
  }

  gametest::GameDriver game;
};

}  // namespace eventworld
