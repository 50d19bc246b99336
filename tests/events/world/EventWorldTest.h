/*
 * Gives the world rule tests a loaded event save under a fixed clock, and a way to check which
 * events a wrapper raises. The fixture's constructor puts the timers and statistics into
 * PlayerData, sets the time and reads the balance before it loads the saves. A test then supplies
 * a schedule, acts on a wrapper and may compare an EventTrail, which turns the events into one
 * list of strings.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "core/wrappers/PlayerTimersDataWrapper.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonManager.h"
#include "events/framework/SeasonManagersController.h"
#include "events/world/Balance.h"
#include "events/world/EventDataWrapper.h"

namespace eventworld {

// A loaded event save with the clock and the timers, the world balance read; schedules are given per test.
class EventWorldTest : public gametest::GameTest {
 protected:
  static constexpr double Now = 1600000000;

  EventWorldTest() {
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    PlayerData::DataStatistic = std::make_unique<PlayerStatisticDataWrapper>(statistics);
    TimeController::Instance().HardSetSyncTime(Now);
    EventWorld::Balance::Init();
    GameEventSystem::LoadSaves();
  }

  static EventDataWrapper& World(TypeGameEvent type) {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  }
  static EventDataWrapper& Raptors() { return World(TypeGameEvent::WorldOfRaptors); }

  // The world's schedule, read as if downloaded.
  static void Schedule(TypeGameEvent type, const std::string& text) {
    // The text goes through the manager's own download handler, and the manager is registered only
    // once it has been filled.
    auto manager = std::make_shared<SeasonManager>(type);
    manager->OnLoaded({WWWLoaderResultStatus::Success, text});
    GameEventSystem::GetSeasonManagersController().AddSeasonManager(type, manager, "");
  }

  // An undated season of that line.
  static SeasonInfo Season(int id) {
    SeasonInfo season;
    season.Id = id;
    return season;
  }
  static std::shared_ptr<WorldCreatureItem> Creature(int level) {
    return std::make_shared<WorldCreatureItem>(WorldCreatureItem{level, MyVector3(0, 0, 0)});
  }

  PlayerTimersData timers;
  PlayerStatisticData statistics;
};

// Every event of a world wrapper, in the order they come, as "name(value)".
class EventTrail {
 public:
  // The callbacks capture this, so the trail must stay alive and in place for as long as the world
  // can raise events.
  explicit EventTrail(EventDataWrapper& world) {
    world.OnAddAmbersEvent.add(this, [this](double v) { Add("add", v); });
    world.OnRemoveAmbersEvent.add(this, [this](double v) { Add("remove", v); });
    world.OnAmountGameItemsChangedEvent.add(this, [this] { trail.push_back("items"); });
    world.OnEvolutionStartedAgainEvent.add(this, [this] { trail.push_back("again"); });
    world.OnNewEvolutionOfCreaturesEvent.add(this, [this](int id) { Add("level", id); });
    world.OnScoreChangedEvent.add(this, [this](double v) { Add("score", v); });
    world.GetAmberPerSecond()->OnAmberPerSecondChangedEvent.add(this, [this] { trail.push_back("rate"); });
  }
  std::vector<std::string> trail;

 private:
  // std::to_string writes six decimals: 2.500000 becomes "2.5", while 10.000000 is first cut to
  // "10." and then loses the point. The search stops at the point, so the zeros of a whole number
  // stay.
  void Add(const char* name, double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    trail.push_back(std::string(name) + "(" + text + ")");
  }
};

}  // namespace eventworld
