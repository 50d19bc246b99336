// What a creature's coins are worth and when they come: the coin pop-ups, the x2 tap combo, the mega tap.
#include <gtest/gtest.h>

#include "CatTestSupport.h"
#include "board/CatAI.h"
#include "board/CatMoneyGeneratorLogic.h"
#include "board/CoinObjectScript.h"
#include "board/DiamondObjectScript.h"
#include "board/MoneyObjectsPool.h"
#include "board/SpriteGroup.h"
#include "board/TapDragLogic.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/TextMesh.h"

namespace {

using boardtest::CatTest;

class CatCoinsTest : public CatTest {
 protected:
  // A creature on planet 0 with more than one creature opened, so its taps give coins.
  Cat* Creature(int id, float x = 0) {
    OpenCreature1();
    return Put(id, x, 0);
  }
  // Raises the click event itself, so its listeners run at once and in the same frame, with no
  // pointer or hit test involved.
  static void Tap(Cat* cat) { cat->tapDragLogic->ClickEvent.invoke(); }
  // Counts the pop-ups on show now, not those ever popped, so it falls back to 0 about a second
  // after a tap.
  int Popped() const { return game->moneyObjectsPool->ShownCoins(); }
};

TEST(CatMoneyGenerator, OneCoinInFiveIsCriticalAndWorthOneAndAHalfToThreeTimes) {
  // The first number decides whether a coin is critical, up to and including 0.2. The second then
  // sets the size as 1.5 + 1.5 x s: 0 gives 1.5, 0.5 gives 2.25 and 1 gives 3. At 0.21 the coin is
  // plain, so s has no effect.
  struct Case {
    float r, s;
    double factor;
  } cases[] = {{0.9f, 0.5f, 1}, {0.21f, 1, 1}, {0.2f, 0, 1.5}, {0.1f, 1, 3}, {0, 0.5f, 2.25}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(CatMoneyGeneratorLogic::CoinFactor(c.r, c.s), c.factor);
}

TEST_F(CatCoinsTest, ATapPopsACoinThatCreditsTheCreaturesIncomeWhenShown) {
  StartCats();
  Cat* cat = Creature(2);
  const double before = Coins();
  Tap(cat);
  // Must hold before the amount is judged: two plain coins would add 6, which lies inside the
  // critical range of 4.5 to 9 and would pass unseen.
  ASSERT_EQ(Popped(), 1);
  const double gained = Coins() - before;
  // Creature 2 earns 3 a second in the test database; a critical coin is 1.5 to 3 times that.
  EXPECT_TRUE(gained == 3 || (gained >= 4.5 && gained <= 9)) << gained;
  app.run_seconds(1.1);
  EXPECT_EQ(Popped(), 0) << "the pop-up went back to its pool";
  EXPECT_DOUBLE_EQ(Coins() - before, gained) << "credited once, when shown";
}

TEST_F(CatCoinsTest, OnTheFirstPlanetWithOnlyTheFirstCreatureOpenedTapsGiveNoCoin) {
  StartCats();
  Cat* cat = Put(0, 0, 0);
  // Makes sure the missing coin is due to the single opened creature and not to some other state
  // of the board.
  ASSERT_EQ(Planet().PlanetProgressData->GetNumberOpenedCreatures(), 1);
  const double before = Coins();
  Tap(cat);
  // Ten seconds would also cover several timed updates, so the unchanged balance rules out idle
  // coins as well as the tap's.
  app.run_seconds(10);
  EXPECT_EQ(Popped(), 0);
  EXPECT_EQ(Coins(), before);
}

TEST_F(CatCoinsTest, TheComboStartsAtTheTenthCountedTapAndEndsFiveTapsLaterOrAfterAPause) {
  StartCats();
  PassMergeTutorial();
  // The count is the value read after the last tap. The fifteenth tap ends the combo and leaves 0,
  // while a wait of 2.1 s before the eleventh makes that tap the first of a new row and leaves 1.
  // Once tap teaching is passed, the start moves from the tenth tap to the fifteenth.
  struct Case {
    const char* name;
    bool tapTeaching;
    int taps;
    float pauseBeforeLast;
    bool comboRuns;
    int count;
  } cases[] = {
      {"nine taps", false, 9, 0, false, 9},
      {"the tenth starts it", false, 10, 0, true, 10},
      {"the fourth after it is doubled", false, 14, 0, true, 14},
      {"the fifth after it ends it", false, 15, 0, false, 0},
      {"with tap teaching the tenth does not", true, 10, 0, false, 10},
      {"with tap teaching the fifteenth does", true, 15, 0, true, 15},
      {"a 2 s pause ends it", false, 11, 2.1f, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.tapTeaching) PlayerData::DataProgress->SetTypeTutorialScenarioAsPass(TypeTutorialScenario::TapTeaching);
    Cat* cat = Creature(5, 0);
    for (int i = 0; i < c.taps; ++i) {
      if (i == c.taps - 1 && c.pauseBeforeLast > 0) app.run_seconds(c.pauseBeforeLast);
      Tap(cat);
    }
    EXPECT_EQ(cat->GetMoneyGenerator()->IsX2Effect, c.comboRuns);
    EXPECT_EQ(cat->GetCountCatClick(), c.count);
    // The cases share one board and one static tap count, so each removes its creature and
    // rebuilds the passed tutorials. Otherwise TapTeaching would stay passed into the last case.
    // Clearing drops Merge too, and taps are not counted without it, hence the call that passes it
    // again.
    cat->KillCreature();
    PlayerData::DataProgress->GetData().PassedTutorialScenarios.clear();
    PassMergeTutorial();
  }
}

TEST_F(CatCoinsTest, TappingTwoCreaturesInTurnStartsTheCountAgainAtEverySwitch) {
  StartCats();
  PassMergeTutorial();
  // Far apart levels: neither is the other's partner.
  Cat* a = Creature(4, -2);
  Cat* b = Creature(5, 2);
  // Twelve taps in all, more than the ten that start a combo, so a count that ran on across the
  // switch would show.
  for (int i = 0; i < 12; ++i) {
    Tap(i % 2 ? b : a);
    EXPECT_EQ(Cat::GetCountCatClick(), 1);
  }
  EXPECT_FALSE(a->GetMoneyGenerator()->IsX2Effect);
  EXPECT_FALSE(b->GetMoneyGenerator()->IsX2Effect);
  // The loop above ended on b with a count of 1, so these ten bring it to 11. The combo starts at
  // ten and is still running, as it ends only at fifteen.
  for (int i = 0; i < 10; ++i) Tap(b);
  EXPECT_TRUE(b->GetMoneyGenerator()->IsX2Effect) << "ten in a row on one creature";
}

TEST_F(CatCoinsTest, BeforeTheMergeTutorialTapsAreNotCounted) {
  StartCats();
  Cat* cat = Creature(5);
  // Two more than a combo needs, so neither the count nor the statistic can be at 0 merely for
  // want of taps.
  for (int i = 0; i < 12; ++i) Tap(cat);
  EXPECT_EQ(cat->GetCountCatClick(), 0);
  EXPECT_EQ(PlayerData::DataStatistic->CountGlobalTappedCats(), 0);
}

TEST_F(CatCoinsTest, InTheComboCoinsAreDoubledAndPinkAndTheComboSignCreditsNothing) {
  StartCats();
  PassMergeTutorial();
  Cat* cat = Creature(3);
  for (int i = 0; i < 9; ++i) Tap(cat);
  // Lets the nine earlier pop-ups go, yet stays under the 2 s pause that would break the row.
  app.run_seconds(1.1);
  const double before = Coins();
  Tap(cat);  // the tenth
  ASSERT_TRUE(cat->GetMoneyGenerator()->IsX2Effect);
  EXPECT_EQ(game->moneyObjectsPool->ShownCombos(), 1) << "the x2 sign";
  // The tenth tap shows a coin and the x2 sign together. The gain fits one coin alone, 4 x 2 = 8
  // or 12 to 24 when critical, which shows that the sign adds nothing.
  const double gained = Coins() - before;
  // Creature 3 earns 4: doubled, 8, or a doubled critical coin.
  EXPECT_TRUE(gained == 8 || (gained >= 12 && gained <= 24)) << gained;
  EXPECT_EQ(PlayerData::DataStatistic->CountGotX2Effect(), 1);
}

TEST_F(CatCoinsTest, UnderTheMegaTapATapIsWorthTenAndNoComboShows) {
  StartCats();
  PassMergeTutorial();
  // The answer given to CatServices reads this member whenever it is asked, so setting it after
  // the board has started still takes effect.
  megaTap = true;
  Cat* cat = Creature(3);
  const double before = Coins();
  Tap(cat);
  const double gained = Coins() - before;
  // 4 a second times ten is 40, and a critical coin of 1.5 to 3 times that is 60 to 120.
  EXPECT_TRUE(gained == 40 || (gained >= 60 && gained <= 120)) << gained;
  // With the first tap these make ten, the point where the x2 sign would otherwise appear.
  for (int i = 0; i < 9; ++i) Tap(cat);
  EXPECT_EQ(game->moneyObjectsPool->ShownCombos(), 0);
}

TEST_F(CatCoinsTest, ACreatureTurnedIntoAnotherInPlaceStillGivesOneCoinATap) {
  StartCats();
  Cat* cat = Creature(3);
  // The video upgrade makes the creature the next one on the same object.
  auto record = cat->GetSavesCreatureItem();
  record->Id = 4;
  cat->BecomeNewCreature(record, false, false);
  // Becoming another creature sets the object up a second time. Listeners added again without
  // removing the old ones would make six here and two coins a tap.
  EXPECT_EQ(cat->tapDragLogic->ClickEvent.count(), 3u) << "click sound, partner search and coin, once each";
  Tap(cat);
  EXPECT_EQ(Popped(), 1);
}

TEST_F(CatCoinsTest, ASpawnedDiamondIsCreditedAsItRises) {
  StartCats();
  const double before = PlayerData::DataResources->Diamonds();
  OpenCreature1();
  auto record = std::make_shared<CreatureItem>(2, 0, std::make_shared<MyVector3>(0.f, 0.f, 0.f));
  Field().Cretures.push_back(record);
  game->catController->ShowCreature(record, false, true);
  EXPECT_EQ(game->moneyObjectsPool->ShownDiamonds(), 1);
  // Unlike a coin, which is credited the moment it shows, the diamond counts only once its jump is
  // over.
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), before) << "not while it jumps";
  app.run_seconds(1);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), before + 1);
  // Half way through its fade, every picture of the risen group at the group's alpha.
  app.run_seconds(0.65);
  SpriteGroup* group = nullptr;
  for (DiamondObjectScript* diamond :
       game->moneyObjectsPool->game_object()->get_components_in_children<DiamondObjectScript>())
    group = diamond->game_object()->get_component_in_children<SpriteGroup>();
  ASSERT_NE(group, nullptr);
  // Well away from both 0 and 1, so the comparison of the pictures below is made in mid fade. At
  // either end it could pass without the group driving them.
  EXPECT_GT(group->Alpha(), 0.05f);
  EXPECT_LT(group->Alpha(), 0.95f);
  ASSERT_EQ(group->sprites.size(), 2u) << "the shine and the diamond";
  for (const auto& sprite : group->sprites) EXPECT_FLOAT_EQ(sprite->alpha(), group->Alpha());
  // The group is still read after the pop-up has gone, because the object is kept for reuse. Its
  // alpha must be whole again or the next diamond would start out invisible.
  app.run_seconds(0.45);
  EXPECT_EQ(game->moneyObjectsPool->ShownDiamonds(), 0);
  EXPECT_EQ(group->Alpha(), 1) << "ready for its next showing";
}

TEST_F(CatCoinsTest, ACoinOfACreatureAtTheScreensSideShowsWhole) {
  StartCats();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Rect view = camera->world_rect();
  for (const float x : {view.x, view.x_max()}) {
    SCOPED_TRACE(x);
    Cat* cat = Creature(2, x);
    // Placed again by hand, so the creature stands exactly on the edge of the view whatever place
    // its creation gave it.
    cat->transform()->set_position({x, cat->transform()->position().y, cat->transform()->position().z});
    Tap(cat);
    app.run_frames(2);
    MoneyObjectsPool* pool = game->moneyObjectsPool.get();
    // The coins hang under moneyParent when one is set and under the pool itself otherwise.
    engine::GameObject& coins = pool->moneyParent ? *pool->moneyParent->game_object() : *pool->game_object();
    const auto shown = coins.get_components_in_children<CoinObjectScript>();
    ASSERT_EQ(shown.size(), 1u) << "the one coin of the tap";
    const CoinObjectScript* coin = shown.front();
    engine::Rect icon, text;
    ASSERT_TRUE(coin->Icon()->world_bounds(icon));
    ASSERT_TRUE(coin->Text()->world_bounds(text));
    // The icon is the coin's left end and the amount its right end, so these two limits hold the
    // whole coin in view at both edges.
    EXPECT_GE(icon.x, view.x) << "the coin's icon in sight";
    EXPECT_LE(text.x_max(), view.x_max()) << "the amount's last digit in sight";
    // Waits for this coin to go back to the pool, so the second edge again finds just one.
    app.run_seconds(1.1);
  }
}

}  // namespace
