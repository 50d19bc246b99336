#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/core/Templates.h"
#include "events/framework/EventController.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/IRewardSeasonManager.h"
#include "events/framework/SeasonRewardRequests.h"

namespace {

// A world that pays its season at once and notes which world paid.
class RewardingWorld : public EventController, public IRewardSeasonManager {
  ENGINE_COMPONENT(RewardingWorld, "RewardingWorld")

 public:
  void StartEvent() override {}
  void EndEvent() override {}
  void Refresh() override {}
  void Reward(std::function<void()> callback) override {
    paid->push_back(typeGameEvent);
    if (callback) callback();
  }

  std::vector<TypeGameEvent>* paid = nullptr;
};

class SeasonRewardRequestsTest : public gametest::GameTest {
 protected:
  SeasonRewardRequestsTest() {
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    std::vector<GameEventDBItem> rows;
    for (TypeGameEvent type : {TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld, TypeGameEvent::Ocean}) {
      const std::string path = "test/RewardingWorld" + std::to_string(static_cast<int>(type));
      engine::Templates::register_template(path, [this, type](engine::GameObject& root) {
        auto* world = root.add_component<RewardingWorld>();
        world->typeGameEvent = type;
        world->paid = &paid;
      });
      GameEventDBItem row;
      row.Name = type;
      // The ocean has no controller in this build.
      row.isAvailable = type != TypeGameEvent::Ocean;
      row.gameEventControllerTemplate = path;
      rows.push_back(row);
    }
    GameEventDB::Current().GameEvents = rows;
  }
  ~SeasonRewardRequestsTest() override { engine::Templates::clear(); }

  // Asks for the world's reward; the answer counts into `done`.
  void Ask(TypeGameEvent type, int& done) {
    SeasonRewardRequests::Reward(type, [&done] { ++done; });
  }

  PlayerTimersData timers;
  std::vector<TypeGameEvent> paid;
};

// The space map looks before the main scene has made the worlds' controllers: its requests wait for them.
TEST_F(SeasonRewardRequestsTest, RequestsBeforeTheControllersArePaidWhenTheyAreMadeTheLatestOfAWorldOnce) {
  int bugsFirst = 0, raptors = 0, bugsAgain = 0, ocean = 0;
  Ask(TypeGameEvent::BugsWorld, bugsFirst);
  Ask(TypeGameEvent::WorldOfRaptors, raptors);
  Ask(TypeGameEvent::Ocean, ocean);
  Ask(TypeGameEvent::BugsWorld, bugsAgain);
  EXPECT_TRUE(paid.empty());

  GameEventSystem::Init();
  EXPECT_EQ(paid, (std::vector<TypeGameEvent>{TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld}))
      << "in the order asked, a world's later request in the place of its earlier one";
  EXPECT_EQ(bugsFirst, 0);
  EXPECT_EQ(bugsAgain, 1);
  EXPECT_EQ(raptors, 1);
  // A world that got no controller is not paid; the planet asks again at its next look.
  EXPECT_EQ(ocean, 0);
  GameEventSystem::Init();
  EXPECT_EQ(paid.size(), 2u) << "nothing waits any more";
}

TEST_F(SeasonRewardRequestsTest, WithItsControllerRunningAWorldIsPaidAtOnce) {
  GameEventSystem::Init();
  int done = 0;
  Ask(TypeGameEvent::BugsWorld, done);
  EXPECT_EQ(paid, std::vector<TypeGameEvent>{TypeGameEvent::BugsWorld});
  EXPECT_EQ(done, 1);
}

}  // namespace
