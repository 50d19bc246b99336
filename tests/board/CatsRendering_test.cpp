// Which creature covers which: drawing orders and z follow the height on the board.
#include <gtest/gtest.h>

#include <algorithm>

#include "CatTestSupport.h"
#include "board/CatsRenderingLogic.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"

namespace {

using boardtest::CatTest;

class CatsRenderingTest : public CatTest {
 protected:
  // Lists the layers in a fixed sequence that the test below indexes: 0 is the shadow, 1 the body,
  // 5 the upgrade glare, 6 the overlay and 7 the text.
  static std::vector<int> Orders(Cat* cat) {
    CatsRenderingLogic& r = *cat->catsRenderingLogic;
    std::vector<int> orders;
    for (auto* sprite : {r.shadowSprite.get(), r.catSprite.get(), r.catMutagenEffectSprite.get(), r.lightSprite.get(),
                         r.upgradeSprite.get(), r.blickUpgradeSprite.get(), r.catOverlayImage.get()})
      orders.push_back(sprite->sorting_order());
    orders.push_back(r.textMesh->sorting_order());
    return orders;
  }
};

TEST_F(CatsRenderingTest, ACreatureLowerOnTheBoardCoversEveryLayerOfOneHigherUp) {
  StartCats();
  // Each pair well away from where the pool's objects last stood, which keeps an object's orders within a tenth.
  const struct { float y, gap; } cases[] = {{1.3f, 0.006f}, {-0.7f, 0.0051f}, {-2.f, 0.5f}, {0.6f, 0.0065f}};
  for (const auto& [y, gap] : cases) {
    SCOPED_TRACE(testing::Message() << "gap " << gap);
    Cat* upper = Put(1, 0, y + gap);
    Cat* lower = Put(1, 0.3f, y);
    app.run_seconds(0.05);
    const auto high = Orders(upper), low = Orders(lower);
    // Height counts a thousand orders a unit, so the smallest gap, 0.0051, is worth about five.
    // That has to lift the lower creature's backmost layer to at least the other's frontmost one;
    // a tie is allowed only there, not between body and glare.
    EXPECT_GE(*std::min_element(low.begin(), low.end()), *std::max_element(high.begin(), high.end()));
    EXPECT_GT(low[1], high[5]) << "the body over the other's glare";
    // Both are removed so that the next pair is not measured against creatures left from this one.
    upper->KillCreature();
    lower->KillCreature();
  }
}

TEST_F(CatsRenderingTest, OrdersAndZFollowTheHeightInStepsOfATenthAndThePositionIsSaved) {
  StartCats();
  Cat* cat = Put(1, 0, 1.25f);
  app.run_seconds(0.05);
  CatsRenderingLogic& r = *cat->catsRenderingLogic;
  // A height of 1.25 takes 1250 off the base orders: 20000 for the shadow, one more for the body
  // and two more for MainOrder. The z is a hundred times the height, 125.
  EXPECT_EQ(r.catSprite->sorting_order(), 20001 - 1250);
  EXPECT_EQ(r.shadowSprite->sorting_order(), 20000 - 1250);
  EXPECT_EQ(r.MainOrder(), 20002 - 1250);
  EXPECT_FLOAT_EQ(cat->GetZPosition(), 125);
  // Only 0.05 above the height last applied. The z is passed back unchanged, so the move differs
  // in x and y alone.
  cat->transform()->set_local_position({0.5f, 1.3f, cat->GetZPosition()});
  app.run_seconds(0.05);
  EXPECT_EQ(r.catSprite->sorting_order(), 20001 - 1250) << "less than a tenth: nothing changes";
  // 0.15 above 1.25, the height the orders still stand for, so this time they change to 20001 -
  // 1400. The skipped 1.3 never became the new base.
  cat->transform()->set_local_position({0.5f, 1.4f, cat->GetZPosition()});
  app.run_seconds(0.05);
  EXPECT_EQ(r.catSprite->sorting_order(), 20001 - 1400);
  ASSERT_TRUE(cat->GetSavesCreatureItem()->Position);
  EXPECT_FLOAT_EQ(cat->GetSavesCreatureItem()->Position->y, 1.4f) << "the record follows";
}

TEST_F(CatsRenderingTest, MegaTapTapsBrightenTheGlowWhichThenFades) {
  StartCats();
  Cat* cat = Put(1, 0, 0);
  CatsRenderingLogic& r = *cat->catsRenderingLogic;
  for (int i = 0; i < 3; ++i) r.SetX10GlowEffect();
  // Each call adds 0.15, so three in the same frame make 0.45 before any fading has run.
  EXPECT_NEAR(r.GlowAlpha(), 0.45f, 1e-5);
  app.run_seconds(0.1);
  EXPECT_LT(r.GlowAlpha(), 0.45f);
}

TEST_F(CatsRenderingTest, AFadeOfNoTimeEndsAtOnce) {
  StartCats();
  Cat* cat = Put(1, 0, 0);
  bool called = false;
  // No frame is run in this test, so the callback and the zero alpha must both come before HideCat
  // returns. Code that waits for the callback would otherwise depend on a later update.
  cat->catsRenderingLogic->HideCat(0, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_EQ(cat->catsRenderingLogic->catSprite->alpha(), 0);
}

}  // namespace
