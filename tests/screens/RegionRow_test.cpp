// The region row as the player sees it: which buttons show, the look of the current, visited and never shown
// regions, the arrow, and the attention mark against the store-box counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PlayerData.h"
#include "kit/art/ArtList.h"
#include "screens/GuiController.h"
#include "screens/MainGameWindow.h"
#include "screens/popups/NewAgePopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Looks at the row's buttons mostly through their own state. Regions are opened by writing the
// progress data, after which the row is refreshed by hand.
class RegionRowTest : public ::testing::Test {
 protected:
  RegionRowTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    gui = GuiController::Instance();
    // Fetched while just one region is open and no row can be found in the scene. The same
    // controller serves the test when more regions open later.
    row = gui->GetMainGameWindow()->GetRegionButtonsController();
  }
  ~RegionRowTest() override { engine::Log::set_echo(true); }

  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  // Regions 0 .. count - 1 opened, those below `firstUnseen` visited.
  void OpenRegions(int count, int firstUnseen) {
    // The first creature of a region opens it, and each region has six: regions 1, 2 and 3 open
    // with creatures 6, 12 and 18. Region 0 is open from the start. Nothing caps `firstUnseen` at
    // `count`, so the caller keeps it no larger.
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    for (int region = 1; region < count; ++region) progress.AddNewCreatureInRegion(region, region * 6);
    for (int region = 1; region < firstUnseen; ++region) progress.SetRegionStatusAsShowed(region);
    gui->GetMainGameWindow()->RefreshRegionButtons();
    game.Step();
  }
  // The region is the index into the list and is not checked, so it must be one that has a button.
  RegionButton& Button(int region) { return *row->GetRegionButtons()[static_cast<std::size_t>(region)]; }
  // A frame without a picture gives "none", so a failed comparison names the problem instead of
  // reading an empty sprite.
  static std::string Look(const RegionButton& button) {
    return button.frame->sprite ? button.frame->sprite->texture.path() : "none";
  }
  static std::string Art(const char* name) { return ArtList::GetSprite(name)->texture.path(); }
  // The boxes are added to the saved data only and pile up over calls. The row learns of them when
  // it is told to refresh its counters.
  void AddStoreBoxes(int region, int count) {
    for (int i = 0; i < count; ++i) {
      auto box = std::make_shared<StoreBoxItem>();
      box->IdRegion = region;
      Planet().GetData().PlanetResourceData.StoreBoxes.push_back(box);
    }
  }

  GameDriver game;
  GuiController* gui = nullptr;
  RegionButtonsController* row = nullptr;
};

TEST_F(RegionRowTest, OneOpenedRegionShowsNoRowAndEachFurtherRegionItsButton) {
  EXPECT_EQ(game.Find("RegionButtons"), nullptr) << "only the first age";
  OpenRegions(2, 2);
  ASSERT_NE(game.Find("RegionButtons"), nullptr);
  EXPECT_NE(game.Find("RegionButtons/Region1"), nullptr);
  EXPECT_EQ(game.Find("RegionButtons/Region2"), nullptr);
  // The row grows from two buttons to four in place, as it would during play.
  OpenRegions(4, 2);
  EXPECT_NE(game.Find("RegionButtons/Region3"), nullptr);
  EXPECT_EQ(game.Find("RegionButtons/Region4"), nullptr);
}

TEST_F(RegionRowTest, TheCurrentVisitedAndNewRegionsLookApartAndTheArrowGlidesToAClickedOne) {
  OpenRegions(4, 2);  // 0 current, 1 visited, 2 and 3 never shown
  struct Case {
    int region;
    const char* look;
    bool glow;
  };
  const Case before[] = {{0, "ui/region/button-selected", false},
                         {1, "ui/region/button", false},
                         {2, "ui/region/button-new", true},
                         {3, "ui/region/button-new", true}};
  for (const Case& c : before) {
    SCOPED_TRACE(c.region);
    EXPECT_EQ(Look(Button(c.region)), Art(c.look));
    EXPECT_EQ(Button(c.region).IsGlowActive(), c.glow);
  }
  gametest::KeepShot(game.Screenshot(), "region-row.png");

  auto* arrow = row->arrow.get();
  const float from = arrow->anchored_position().x;
  // The target is read before the click. It lies to the right of the start, which the comparisons
  // at midway rely on.
  const float to = Button(2).game_object()->get_component<engine::RectTransform>()->anchored_position().x;
  ASSERT_TRUE(game.Click(game.Find("RegionButtons/Region2")));
  // The click has already used some frames of the glide, so two are taken off to stop near its
  // middle.
  game.Seconds(RegionButtonsController::ArrowSeconds / 2 - 2 * GameDriver::kFrame);
  const float midway = arrow->anchored_position().x;
  // One unit of margin on both sides shows that the arrow is really under way and has neither
  // stayed nor jumped.
  EXPECT_GT(midway, from + 1);
  EXPECT_LT(midway, to - 1);
  game.Seconds(RegionButtonsController::ArrowSeconds / 2 + 0.1);
  EXPECT_FLOAT_EQ(arrow->anchored_position().x, to);
  ASSERT_TRUE(game.RunUntil([this] { return game.Popup<NewAgePopup>() != nullptr; }, 120)) << "a first entry";
  // The popup exists before it can be closed, so there are two waits: one for it to appear, one
  // for it to accept input.
  ASSERT_TRUE(game.RunUntil([this] { return game.Popup<NewAgePopup>()->IsAvailableForBackPressing(); }, 120));
  ASSERT_TRUE(game.Click(game.InPopup<NewAgePopup>("Ok")));
  game.Seconds(1);

  // Region 0 loses the selected look and turns into a plain visited one, region 2 takes it over
  // and stops glowing, and region 3 is still new.
  const Case after[] = {{0, "ui/region/button", false},
                        {1, "ui/region/button", false},
                        {2, "ui/region/button-selected", false},
                        {3, "ui/region/button-new", true}};
  for (const Case& c : after) {
    SCOPED_TRACE(c.region);
    EXPECT_EQ(Look(Button(c.region)), Art(c.look));
    EXPECT_EQ(Button(c.region).IsGlowActive(), c.glow);
  }
}

TEST_F(RegionRowTest, TheAttentionMarkAndTheStoreBoxCounterNeverShowTogether) {
  OpenRegions(3, 3);
  AddStoreBoxes(1, 3);
  AddStoreBoxes(0, 2);
  // Region 0 is current, so its 2 boxes give no counter, while the 3 in region 1 do.
  row->RefreshStoreBoxNotify();
  EXPECT_TRUE(Button(1).IsStoreBoxCountShown());
  EXPECT_EQ(Button(1).storeBoxText->get_text(), "3");
  EXPECT_FALSE(Button(0).IsStoreBoxCountShown()) << "the current region's boxes are in sight";

  struct Case {
    const char* what;
    bool attention;
    int count;
    bool markShown, countShown;
  };
  const Case cases[] = {
      {"count alone", false, 3, false, true},
      {"no boxes", false, 0, false, false},
      {"mark hides the count", true, 3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Either order ends the same way.
    for (bool markFirst : {false, true}) {
      // Both are reset first, so nothing from the previous case or order can decide the result.
      Button(1).SetActiveAttention(false);
      Button(1).SetStoreBoxCount(0);
      // Exactly one of the two conditions holds in a pass, so the mark is set either before or
      // after the count. With a mark and 3 boxes, both orders must end with the mark shown and the
      // count hidden.
      if (markFirst) Button(1).SetActiveAttention(c.attention);
      Button(1).SetStoreBoxCount(c.count);
      if (!markFirst) Button(1).SetActiveAttention(c.attention);
      EXPECT_EQ(Button(1).IsAttentionActive(), c.markShown);
      EXPECT_EQ(Button(1).IsStoreBoxCountShown(), c.countShown);
    }
  }
}

TEST_F(RegionRowTest, InRegionTwoNoMarkShowsUntilTheSpaceMapWasSeen) {
  OpenRegions(3, 3);
  // Written straight into the data, so no switch runs and no new age popup opens.
  Planet().SetIdCurrentRegion(2);
  ASSERT_FALSE(PlayerData::DataProgress->HasSeenSpaceMap());
  for (int region = 0; region < 3; ++region) Button(region).SetActiveAttention(true);
  for (int region = 0; region < 3; ++region) EXPECT_FALSE(Button(region).IsAttentionActive()) << region;
  PlayerData::DataProgress->SetSeenSpaceMap();
  // The mark is asked for again, because the requests above were made while the rule still refused
  // them.
  Button(0).SetActiveAttention(true);
  EXPECT_TRUE(Button(0).IsAttentionActive());
  Planet().SetIdCurrentRegion(1);
  // The space map is unseen again but region 1 is current, so this separates the two conditions:
  // both are needed to hold the mark back.
  PlayerData::DataProgress->GetData().HasSeenSpaceMap = false;
  Button(0).SetActiveAttention(true);
  EXPECT_TRUE(Button(0).IsAttentionActive()) << "only region 2 keeps quiet";
}

}  // namespace
