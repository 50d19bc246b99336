// The story character's lines that the board, a planet's field and the space map ask for reach the character
// in the running game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/startup/GameScenes.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "engine/services/Config.h"
#include "kit/Localizator.h"
#include "kit/NarrativeSteps.h"
#include "planets/SpaceMapServices.h"
#include "support/GameDriver.h"
#include "tutorial/story/NarrativeTutorialController.h"

namespace {

using gametest::GameDriver;

// A plain board (no lessons, no comic), then the story switched on as in a player's game.
void StartWithTheStory(GameDriver& game) {
  // A failed start returns from this helper only: the setting is then not switched on, and the
  // calling test still runs on.
  ASSERT_TRUE(game.StartGame());
  engine::Config::instance().set_builtin(FirstMinutesSetting, "on");
}

TEST(NarrativeCallers, TheBoardTheFieldAndTheSpaceMapReachTheStoryCharacter) {
  struct Case {
    const char* name;
    std::function<void()> ask;
    NarrativeStep step;
  };
  const Case cases[] = {
      {"the board's last creature", [] { NarrativeSteps::ShowStep(NarrativeSteps::Step::LastCreature, 1.8f); },
       NarrativeStep::LastCreature},
      {"the space map's planet purchase",
       [] { SpaceMapServices::ShowNarrativeStep(SpaceMapServices::PlanetPurchaseStep, 1.8f); },
       NarrativeStep::PlanetPurchase},
      {"creature 6 on a field for the second time",
       [] {
         // With the counter already at 1, adding creature 6 makes the field ask for the line
         // itself; the test calls no story function here.
         PlayerData::DataProgress->SetLootboxUnlockCounter(1);
         auto creature = std::make_shared<CreatureItem>();
         creature->Id = 6;
         PlayerData::DataPlanets->GetCurrentPlanet()->PlanetResourceData->AddNewCreature(creature);
       },
       NarrativeStep::ChestTutorial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a game of its own, since a line left open by the case before would fail the
    // check that nothing is showing yet.
    GameDriver game;
    StartWithTheStory(game);
    NarrativeTutorialController* story = NarrativeTutorialController::Instance();
    ASSERT_NE(story, nullptr);
    ASSERT_FALSE(story->IsShowing());
    c.ask();
    game.Seconds(1);
    EXPECT_TRUE(story->IsShowing());
    // The expected text is built from the step's name and translated, so the check does not depend
    // on the language the game runs in.
    EXPECT_EQ(story->Message(),
              Localizator::Translate(std::string("Tutorial.Narrative.") + NarrativeStepName(c.step)));
  }
}

TEST(NarrativeCallers, TheDiamondsStepPaysItsDiamondOnce) {
  GameDriver game;
  StartWithTheStory(game);
  const auto diamonds = PlayerData::DataResources->Diamonds();
  NarrativeSteps::ShowRewardStep(NarrativeSteps::Step::ShopForDiamonds, 1.8f);
  // Four seconds cover the delay and the diamond's flight; the balance changes only when it lands.
  game.Seconds(4);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds + 1);
  EXPECT_TRUE(NarrativeTutorialController::Instance()->IsShowing());
  game.Seconds(1);
  // The tap is there to close the first step, so that the second request meets no open line and
  // only the seen mark can hold back the reward.
  game.ClickAt(GameDriver::ScreenSize() / 2);
  game.Seconds(1);
  NarrativeSteps::ShowRewardStep(NarrativeSteps::Step::ShopForDiamonds, 1.8f);
  game.Seconds(4);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds + 1) << "a step seen pays nothing again";
}

// The setting that StartWithTheStory switches on is left alone here, so both requests must pass
// without a line. The controller itself still exists, as its instance is used at the end.
TEST(NarrativeCallers, AGameWithoutItsFirstMinutesHasNoStoryCharacter) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  NarrativeSteps::ShowStep(NarrativeSteps::Step::LastCreature, 1.8f);
  SpaceMapServices::ShowNarrativeStep(SpaceMapServices::PlanetPurchaseStep, 1.8f);
  game.Seconds(1);
  EXPECT_FALSE(NarrativeTutorialController::Instance()->IsShowing());
}

}  // namespace
