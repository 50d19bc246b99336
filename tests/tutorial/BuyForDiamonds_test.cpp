// The diamond box as a young player meets it: it drops in once creatures 4 and 5 stand together after a merge, and
// a tap on it pays 5 diamonds once.
#include <gtest/gtest.h>

#include "LessonGame.h"
#include "core/data/TypeMoney.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "support/BoardOnScreen.h"
#include "support/KeepShot.h"
#include "tutorial/BuyForDiamondsScenario.h"
#include "tutorial/DiamondBox.h"

namespace {

using namespace lessons;
using gametest::KeepShot;

// Needs a box that exists: the result of the search is used unchecked. BoxShown is the one to ask
// earlier, as it answers false both for a missing box and for an inactive one.
DiamondBox& Box() { return *engine::GameObject::find("DiamondBox")->get_component<DiamondBox>(); }
bool BoxShown() {
  engine::GameObject* box = engine::GameObject::find("DiamondBox");
  return box && box->active_self();
}

std::vector<Cat*> OfId(int id) {
  std::vector<Cat*> out;
  for (Cat* cat : Cats())
    if (cat->GetId() == id) out.push_back(cat);
  return out;
}

// The field is chosen so that one merge makes the pair: two creatures 3 become a 4, which then
// stands beside the 5. Before that merge there is a 5 but no 4.
TEST(BuyForDiamonds, AMergeThatLeavesFourAndFiveDropsTheBoxAndATapPaysOnce) {
  GameDriver game({.firstMinutes = true});
  ASSERT_TRUE(StartWith(game, {.passed = Before(Type::BuyForDiamonds), .opened = 6, .field = {3, 3, 5}}));
  EXPECT_FALSE(BoxShown()) << "6 opened: it waits";
  std::vector<Cat*> threes = OfId(3);
  ASSERT_EQ(threes.size(), 2u);
  ASSERT_TRUE(gametest::DragMerge(game, *threes[0], *threes[1]));
  ASSERT_TRUE(BoxShown()) << "4 and 5 on the board after the merge";
  EXPECT_FALSE(Tutorial().IsTutorialActive()) << "a waiting box holds no save back";
  game.Seconds(1.2);
  KeepShot(game.Screenshot(), "diamond-box.png");
  // The text of the save is compared around a change of 7 coins. Without that change, equal text
  // could also mean that the save ran with nothing new to write.
  const std::optional<std::string> before = SaveController::LoadPrefText("Data");
  PlayerData::DataResources->AddMoney(7, TypeMoney::Coin, false);
  PlayerData::Save(true);
  EXPECT_NE(SaveController::LoadPrefText("Data"), before) << "the game saves while the box waits";

  // Creatures walk over the box now and then: the player taps it when it is in front, and again when one walked
  // in between pressing and letting go.
  engine::GameObject& box = *Box().game_object();
  // Both amounts are taken before the first tap, so the checks below measure only what the box
  // pays.
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  const uint64_t safe = PlayerData::DataResources->DiamondsInSafe();
  // The loop ends with the first tap that counts, so a tap lost to a passing creature is tried
  // again but a paid one is not repeated. Ten tries, each waiting up to 600 steps for the box to
  // be in front, keep a broken box from hanging the test.
  for (int tap = 0; tap < 10 && !Passed(Type::BuyForDiamonds); ++tap) {
    ASSERT_TRUE(game.RunUntil([&] { return gametest::OnTop(game, gametest::OnScreen(box.transform()), box); }, 600));
    game.ClickAt(gametest::OnScreen(*Box().transform()));
  }
  EXPECT_TRUE(Passed(Type::BuyForDiamonds));
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds + 5);
  EXPECT_EQ(safe, 0u);
  // 5 x 3.5 = 17.5, which the safe shows as 17: the half is dropped. The number holds only because
  // the safe was empty before, as the line above checks.
  EXPECT_EQ(PlayerData::DataResources->DiamondsInSafe(), 17u) << "5 into the safe, which shows them x 3.5";
  game.ClickAt(gametest::OnScreen(*Box().transform()));
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds + 5) << "a second tap on the shrinking box pays nothing";
  game.Seconds(1);
  EXPECT_LT(Box().transform()->local_scale().x, 0.01f);
  auto stored = SaveController::LoadPrefData<SaveData>("Data");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ResourcesData.Diamonds, diamonds + 5) << "paid and saved together";
}

TEST(BuyForDiamonds, FourAndFiveWithoutAMergeDropNothingAndSevenOpenedPassUnseen) {
  {
    // The inner scope destroys the first game before the second is built, so the two never run at
    // the same time.
    GameDriver game({.firstMinutes = true});
    ASSERT_TRUE(StartWith(game, {.passed = Before(Type::BuyForDiamonds), .opened = 6, .field = {4, 5, 1, 1}}));
    game.Seconds(2);
    EXPECT_FALSE(BoxShown());
    // Raises the event by hand instead of merging, which leaves the 4 and the 5 where they are.
    // The box thus answers to the event plus the creatures on the board, not to which creatures
    // merged.
    CatController::CatsMergedEvent.invoke(1);
    EXPECT_TRUE(BoxShown()) << "the next merge drops it";
  }
  GameDriver game({.firstMinutes = true});
  ASSERT_TRUE(StartWith(game, {.passed = Before(Type::BuyForDiamonds), .opened = 7, .field = {4, 5}}));
  EXPECT_TRUE(Passed(Type::BuyForDiamonds));
  CatController::CatsMergedEvent.invoke(1);
  EXPECT_FALSE(BoxShown());
}

TEST(BuyForDiamonds, TheBoxDepthFollowsItsHeightInStepsHalvesToEven) {
  GameDriver game({.firstMinutes = true});
  ASSERT_TRUE(StartWith(game, {.passed = Before(Type::BuyForDiamonds), .opened = 6, .field = {4, 5}}));
  CatController::CatsMergedEvent.invoke(1);
  game.Seconds(1.2);
  struct Case {
    float y;
    int order;
    float z;
  };
  // The order is 20004 - 1000 y and the depth is 100 y rounded. For y = 0.125 that is 20004 - 125
  // and 12.5, which goes to the even 12; 37.5 goes to 38 and -62.5 to -62. These heights are exact
  // in binary, so the halves are true halves.
  for (const Case& c :
       {Case{0.125f, 20004 - 125, 12}, Case{0.375f, 20004 - 375, 38}, Case{-0.625f, 20004 + 625, -62}}) {
    SCOPED_TRACE(c.y);
    engine::Transform& t = *Box().transform();
    t.set_local_position({0, c.y, 0});
    game.Frames(3);
    EXPECT_EQ(Box().boxRenderer->sorting_order(), c.order);
    EXPECT_EQ(t.local_position().z, c.z);
  }
  engine::Transform& t = *Box().transform();
  // From -0.625 to -0.55 is a move of 0.075, so the order stays at 20004 + 625; worked out afresh
  // it would be 20004 + 550. The current z is passed back in so that only the height changes.
  t.set_local_position({0, -0.55f, t.local_position().z});
  game.Frames(3);
  EXPECT_EQ(Box().boxRenderer->sorting_order(), 20004 + 625) << "a move of 0.1 or less keeps the depth";
}

}  // namespace
