// The gift, region and capsule lessons and the rate-us question as a player past the merge lesson meets them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"

#include "LessonGame.h"
#include "core/data/TypeMoney.h"
#include "kit/GameHelper.h"
#include "kit/popups/ReportPopup.h"
#include "services/feedback/RateUsLikeGamePopup.h"
#include "support/BoardOnScreen.h"
#include "support/KeepShot.h"
#include "tutorial/BuyImprovementScenario.h"
#include "tutorial/RateUsScenario.h"
#include "tutorial/UsingMagnetScenario.h"

namespace {

using namespace lessons;
using gametest::KeepShot;

// A lesson and the highest number of opened creatures at which it still waits: with a threshold of
// 4 it passes at 5.
struct Threshold {
  Type type;
  int threshold;
};

// The three lessons that wait for more than T opened creatures at a moment with no popup open.
const Threshold kWaiting[] = {
    {Type::BuyImprovement, 4},
    {Type::UsingMagnet, 6},
    {Type::TravelBetweenRegion, 6},
};

// Each lesson is met from both sides. A save with T + 1 opened creatures passes during the start;
// a save with T waits until one more is opened and the last popup has closed. For the capsule
// lesson T is 6, so the two saves open 7 and 6.
TEST(SmallScenarios, EachPassesAtItsTryPastItsThresholdAndWaitsAtIt) {
  for (const Threshold& c : kWaiting) {
    SCOPED_TRACE(static_cast<int>(c.type));
    {
      // This game lives in a block of its own, so it is destroyed before the second one starts in
      // the same process.
      GameDriver game({.firstMinutes = true});
      // Enough on the field that the capsule lesson has nothing to add.
      ASSERT_TRUE(
          StartWith(game, {.passed = Before(c.type), .opened = c.threshold + 1, .field = {0, 0, 1, 1, 2, 2, 3}}));
      game.Seconds(2.1);
      EXPECT_TRUE(Passed(c.type)) << "T + 1 at the try";
      EXPECT_FALSE(Tutorial().IsTutorialActive());
    }
    GameDriver game({.firstMinutes = true});
    ASSERT_TRUE(StartWith(game, {.passed = Before(c.type), .opened = c.threshold, .field = {0, 0, 1, 1, 2, 2, 3}}));
    EXPECT_FALSE(Passed(c.type)) << "T waits";
    EXPECT_FALSE(Tutorial().IsTutorialActive()) << "waiting is not running";
    // A question opened and answered gives the waiting lesson its next try, as the number of open
    // popups falls back to zero.
    OpenQuestion(game);
    AnswerNo(game);
    EXPECT_FALSE(Passed(c.type)) << "a calm moment at T still waits";
    OpenOneMore();
    // Two popups are open from here on. The answer closes the question but leaves the report, so a
    // popup closing is not enough: none may remain.
    OpenQuestion(game);
    ReportPopup::RegisterTemplate();
    PopupSystem::Instance()->OpenPopup<ReportPopup>();
    game.Seconds(0.6);
    AnswerNo(game);
    EXPECT_FALSE(Passed(c.type)) << "a popup is still open";
    PopupSystem::Instance()->CloseAll();
    game.Seconds(0.8);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_TRUE(Passed(c.type)) << "T + 1 with no popup left";
  }
}

// Four opened creatures keep the gift lesson waiting. OpenOneMore only changes the data and tries
// no lesson, so the balance read after it is still without the gift, which comes when the question
// closes.
TEST(SmallScenarios, TheGiftComesOnceWithTheFifthOpenedCreature) {
  GameDriver game({.firstMinutes = true});
  ASSERT_TRUE(StartWith(game, {.passed = Before(Type::BuyImprovement), .opened = 4}));
  OpenOneMore();
  const double coins = PlayerData::DataResources->Coins();
  OpenQuestion(game);
  AnswerNo(game);
  // The balance may also move by other means while the game runs, so the gift is matched within
  // 50, and within 100 after the second wait.
  EXPECT_NEAR(PlayerData::DataResources->Coins(), coins + BuyImprovementScenario::GiftCoins, 50);
  // Reads the stored save rather than the data in memory, so a pass that was never written would
  // fail here.
  auto stored = SaveController::LoadPrefData<SaveData>("Data");
  ASSERT_TRUE(stored);
  const auto& list = stored->ProgressData.PassedTutorialScenarios;
  EXPECT_NE(std::find(list.begin(), list.end(), Type::BuyImprovement), list.end()) << "its start and finish saved";
  OpenQuestion(game);
  AnswerNo(game);
  EXPECT_NEAR(PlayerData::DataResources->Coins(), coins + BuyImprovementScenario::GiftCoins, 100) << "once only";
}

// The lesson tops region 0 up to seven items: three creatures get 4 capsules, seven creatures get
// none. It does so only when it is tried with enough creatures opened, not when it reached that
// number by waiting.
TEST(SmallScenarios, TheCapsuleLessonFillsTheFirstRegionToSevenOnlyAtItsTry) {
  struct Case {
    std::vector<int> field;
    int capsules;
  };
  for (const Case& c : {Case{{0, 1, 2}, 4}, Case{{0, 0, 1, 1, 2, 2, 3}, 0}}) {
    SCOPED_TRACE(c.field.size());
    GameDriver game({.firstMinutes = true});
    // The tap lesson before it waits; its end tries the capsule lesson.
    ASSERT_TRUE(StartWith(game, {.passed = Before(Type::TapTeaching), .opened = 7, .field = c.field}));
    // The closed question starts the tap lesson, which must be the active one before the next step
    // can finish it.
    OpenQuestion(game);
    AnswerNo(game);
    ASSERT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::TapTeaching);
    // One X2 effect finishes the tap lesson inside this call, and the capsule lesson is tried at
    // once. The capsules are therefore counted below with no frame in between.
    PlayerData::DataStatistic->SetCountGotX2Effect(1);
    ASSERT_TRUE(Passed(Type::TapTeaching));
    PlanetResourceData& field = PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData;
    EXPECT_EQ(static_cast<int>(field.Capsules.size()), c.capsules);
    // Creatures and capsules count together: 3 + 4 in the first case, 7 + 0 in the second.
    EXPECT_EQ(GameHelper::GetCountGameItemsByRegion(0, -1), 7);
    if (c.capsules > 0) {
      EXPECT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::UsingMagnet);
      EXPECT_TRUE(MainWindowBlocked() && TopBarBlocked()) << "the whole window is held for 2 s";
      // Checks both sides of the 2 s hold: at 1.9 s the lesson still runs, and the further 0.2 s
      // brings the time to 2.1 s, when it has passed.
      game.Seconds(1.9);
      EXPECT_FALSE(Passed(Type::UsingMagnet));
      EXPECT_TRUE(MainWindowBlocked());
      game.Seconds(0.2);
    }
    EXPECT_TRUE(Passed(Type::UsingMagnet));
    EXPECT_FALSE(MainWindowBlocked() || TopBarBlocked());
  }
  // Reached while waiting: it passes with no capsule and no block.
  GameDriver game({.firstMinutes = true});
  // The field holds three creatures, as in the first case above, so a lesson that still filled the
  // region would add four capsules.
  ASSERT_TRUE(StartWith(game, {.passed = Before(Type::UsingMagnet), .opened = 6, .field = {0, 1, 2}}));
  OpenOneMore();
  OpenQuestion(game);
  AnswerNo(game);
  EXPECT_TRUE(Passed(Type::UsingMagnet));
  EXPECT_TRUE(PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData.Capsules.empty());
  EXPECT_FALSE(MainWindowBlocked());
}

TEST(SmallScenarios, TheRegionLessonLiftsTheTopBarBlockEvenWhenNothingBlockedIt) {
  GameDriver game({.firstMinutes = true});
  ASSERT_TRUE(StartWith(game, {.passed = Before(Type::TravelBetweenRegion), .opened = 6}));
  // Set by hand, so the block does not come from the lesson; both panels must still be off once
  // the lesson has passed.
  GuiController::Instance()->SetBlockOfMainCanvas(true, false);
  OpenOneMore();
  OpenQuestion(game);
  AnswerNo(game);
  EXPECT_TRUE(Passed(Type::TravelBetweenRegion));
  EXPECT_FALSE(MainWindowBlocked() || TopBarBlocked());
}

TEST(SmallScenarios, RateUsPastSevenAsksInsideItsTryAndPassesWhenTheQuestionCloses) {
  GameDriver game({.firstMinutes = true});
  int started = 0;
  // Heard from the moment the main scene is built, before the game start tries the lesson.
  const engine::EventToken hearing = engine::SceneManager::scene_loaded().add([&started](const std::string& name) {
    if (name != GameSceneNames::Main) return;
    if (engine::GameObject* object = engine::GameObject::find("RateUsScenario"))
      object->get_component<RateUsScenario>()->TutorialScenarioStartedEvent.add([&started](Type) { ++started; });
  });
  // The result is kept instead of asserted at once, so the handler is removed on a failed start
  // too. Left in place, it would hold a reference to a counter that is gone when the test returns.
  const bool running = StartWith(game, {.passed = Before(Type::RateUs), .opened = 8});
  engine::SceneManager::scene_loaded().remove(hearing);
  ASSERT_TRUE(running);
  game.Seconds(0.6);
  ASSERT_NE(game.Popup<RateUsLikeGamePopup>(), nullptr) << "asked at the start";
  KeepShot(game.Screenshot(), "rate-us-question.png");
  EXPECT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::RateUs);
  EXPECT_TRUE(TopBarBlocked()) << "the open question leaves the board's canvas to the popups";
  EXPECT_EQ(started, 0) << "asked inside the try: no started event";
  EXPECT_TRUE(game.Click(game.InPopup<RateUsLikeGamePopup>("Yes")));
  game.Seconds(0.8);
  EXPECT_TRUE(Passed(Type::RateUs)) << "the question closed; the rating that follows is not awaited";
  // The answer Yes leads on to a rating, and an open popup can keep the top bar blocked; it is
  // closed before the panels are checked.
  PopupSystem::Instance()->CloseAll();
  game.Seconds(0.8);
  EXPECT_FALSE(MainWindowBlocked() || TopBarBlocked());
}

// Seven opened creatures leave the lesson waiting. From then on it needs an eighth creature and a
// merge with no popup open; the test offers the creature alone, then a merge under a popup, and
// last a calm merge.
TEST(SmallScenarios, RateUsWaitsForAMergeMadeWithNoPopupOpen) {
  GameDriver game({.firstMinutes = true});
  ASSERT_TRUE(StartWith(game, {.passed = Before(Type::RateUs), .opened = 7, .field = {1, 1, 2, 2}}));
  OpenOneMore();
  OpenQuestion(game);
  AnswerNo(game);
  EXPECT_EQ(game.Popup<RateUsLikeGamePopup>(), nullptr) << "the eighth creature alone asks nothing yet";
  OpenQuestion(game);
  // The event is raised without a merge on the board, so both creatures 1 are still there for the
  // drag below.
  CatController::CatsMergedEvent.invoke(2);
  game.Seconds(0.6);
  EXPECT_EQ(game.Popup<RateUsLikeGamePopup>(), nullptr) << "a merge under a popup does not count";
  AnswerNo(game);
  std::vector<Cat*> ones;
  for (Cat* cat : Cats())
    if (cat->GetId() == 1) ones.push_back(cat);
  ASSERT_EQ(ones.size(), 2u);
  // A real drag this time: the board itself has to report the merge, with no popup open.
  ASSERT_TRUE(gametest::DragMerge(game, *ones[0], *ones[1]));
  game.Seconds(0.8);
  ASSERT_NE(game.Popup<RateUsLikeGamePopup>(), nullptr) << "the calm merge asks";
  EXPECT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::RateUs);
  EXPECT_TRUE(game.Click(game.InPopup<RateUsLikeGamePopup>("No")));
  game.Seconds(0.8);
  EXPECT_TRUE(Passed(Type::RateUs));
  EXPECT_FALSE(Tutorial().IsTutorialActive());
}

}  // namespace
