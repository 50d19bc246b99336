// Switching regions in the real game: a click on a region button hides the board, zooms and fades the background
// into the new region, lays out its items 0.1 s after and lets the buttons take touches 0.1 s later; the first
// arrival in a region brings its new age and reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/BackGroundChangerScript.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CatsLifeZone.h"
#include "board/ChangeRegionLogic.h"
#include "board/GameController.h"
#include "board/GoldBubbleIndicator.h"
#include "board/IndicatorProgress.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "kit/NarrativeSteps.h"
#include "screens/GuiController.h"
#include "screens/popups/NewAgePopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Follows a switch through three observers: the current region in the data, the two background
// layers with the board's scale, and what can be touched. Times are measured in frames of the
// driver, 60 to a second.
class RegionSwitchTest : public ::testing::Test {
 protected:
  RegionSwitchTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    gui = GuiController::Instance();
    changer = gui->backGroundChangerScript.get();
  }
  ~RegionSwitchTest() override { engine::Log::set_echo(true); }

  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  static GameController& Game() { return *GameController::Instance(); }
  // The creatures of regions 0 .. count - 1 seen before (so none opens its popup), the regions before
  // `firstUnseen` already visited.
  void OpenRegions(int count, int firstUnseen = 5) {
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    // Creature ids run on without gaps, six to a region, so `seen / 6` is the region. For five
    // regions the limit is 25 and not 30: the last id is 24, the only creature of region 4.
    for (int seen = progress.GetNumberOpenedCreatures(); seen < std::min(count * 6, 25); ++seen)
      progress.AddNewCreatureInRegion(seen / 6, seen);
    // The default of 5 marks every opened region after the first as visited, so no new age popup
    // interrupts a switch. With 3 opened and `firstUnseen` 2, just region 1 is marked and region 2
    // remains a first arrival.
    for (int region = 1; region < std::min(count, firstUnseen); ++region) progress.SetRegionStatusAsShowed(region);
    gui->GetMainGameWindow()->RefreshRegionButtons();
    game.Step();
  }
  // Adds a saved record and nothing on the board: the creature appears when its region is next
  // laid out. The id must be known to CreaturesDB, which supplies the region.
  static void Save(int id, float x, float y) {
    Planet().GetData().PlanetResourceData.Cretures.push_back(std::make_shared<CreatureItem>(
        id, CreaturesDB::GetCreatureInfo(id)->IdRegion, std::make_shared<MyVector3>(x, y, 0.f), false));
  }
  bool ClickRegion(int region) { return game.Click(game.Find("RegionButtons/Region" + std::to_string(region))); }
  bool ButtonsTakeTouches() const {
    return gui->GetMainGameWindow()->GetRegionButtonsController()->buttonsContainer->blocks_raycasts;
  }
  bool BoardBlocked() const { return gui->blockPanelOfMainCanvas->active_self(); }
  // Counts what is active on the board, not what is saved, and so tells whether the lay-out has
  // run.
  static int ShownOf(int id) {
    int n = 0;
    for (Cat* cat : Game().catController->GetAllActiveCats()) n += cat->GetId() == id;
    return n;
  }
  // A layer is the parent of its picture. The zoom is read from the layer and the fade from the
  // picture, so the two can be checked apart.
  engine::Transform& AboveLayer() const { return *changer->backGroundAboveImage->transform()->parent(); }
  engine::Transform& UnderLayer() const { return *changer->backGroundUnderImage->transform()->parent(); }
  engine::SpriteRenderer& AbovePicture() const { return *changer->backGroundAboveImage->background; }
  engine::SpriteRenderer& UnderPicture() const { return *changer->backGroundUnderImage->background; }
  float BoardScale() const { return changer->gameObjectsTransform->local_scale().x; }
  // Frames until the predicate holds.
  int FramesUntil(const std::function<bool()>& holds) {
    // The condition is tested before the first step, so 0 means that it held already. After 240
    // frames the wait is given up and 240 returned, which then fails the caller's comparison.
    int frames = 0;
    while (!holds() && frames < 240) {
      game.Step();
      ++frames;
    }
    return frames;
  }
  // The state that a finished change has to leave: everything at full size and opaque, with the
  // above layer in front again. The next change starts from here, so a scale or an alpha left over
  // would show in it.
  void ExpectAtRest() const {
    EXPECT_FLOAT_EQ(BoardScale(), 1);
    EXPECT_FLOAT_EQ(AboveLayer().local_scale().x, 1);
    EXPECT_FLOAT_EQ(UnderLayer().local_scale().x, 1);
    EXPECT_FLOAT_EQ(AbovePicture().alpha(), 1);
    EXPECT_FLOAT_EQ(UnderPicture().alpha(), 1);
    EXPECT_EQ(AbovePicture().sorting_order(), BackGroundChangerScript::TopLayerOrder) << "the above layer on top";
    EXPECT_FALSE(changer->IsChanging());
  }

  GameDriver game;
  GuiController* gui = nullptr;
  BackGroundChangerScript* changer = nullptr;
};

TEST_F(RegionSwitchTest, AClickOnARegionButtonRunsTheSwitchInItsOrder) {
  OpenRegions(2);
  // Saved before the click, so that the lay-out at the end of the switch finds them. Both ids
  // belong to region 1.
  Save(6, -1, 0);
  Save(7, 1, 0.5f);
  ASSERT_TRUE(ClickRegion(1));
  EXPECT_TRUE(Game().IsChangingRegion());
  EXPECT_TRUE(BoardBlocked()) << "the board's objects cannot be clicked";
  EXPECT_FALSE(ButtonsTakeTouches());
  EXPECT_FALSE(Game().capsuleIndicator->game_object()->active_self());
  EXPECT_EQ(Planet().GetIdCurrentRegion(), 0) << "still the old region";

  // The background's 0.5 s (the click's own frames are part of it).
  const int toEnd = FramesUntil([] { return Planet().GetIdCurrentRegion() == 1; });
  // Half a second is 30 frames. The click has used a few of them, which leaves about 28, and the
  // tolerance of 3 takes up the rest.
  EXPECT_NEAR(toEnd, 28, 3);
  EXPECT_FALSE(Game().IsChangingRegion());
  ExpectAtRest();
  EXPECT_EQ(ShownOf(6) + ShownOf(7), 0) << "laid out 0.1 s later";
  // The delay of 0.1 s is 6 frames, counted from the frame in which the region changed. The
  // buttons' own 6 frames are then counted from the lay-out.
  EXPECT_NEAR(FramesUntil([] { return ShownOf(6) + ShownOf(7) == 2; }), 6, 1);
  EXPECT_FALSE(ButtonsTakeTouches()) << "the buttons wait 0.1 s more";
  EXPECT_NEAR(FramesUntil([this] { return ButtonsTakeTouches(); }), 6, 1);
  EXPECT_FALSE(BoardBlocked());
  EXPECT_FALSE(Game().bubbleIndicator->game_object()->active_self()) << "region 1's bubbles are not bought";
  EXPECT_FALSE(Game().capsuleIndicator->game_object()->active_self());
  game.Seconds(0.5);
  gametest::KeepShot(game.Screenshot(), "region-switch.png");
}

TEST_F(RegionSwitchTest, UpTheNewRegionComesInFromCloseAndDownTheOldOneFliesAtTheViewer) {
  OpenRegions(3);
  ASSERT_TRUE(ClickRegion(2));
  // The change lasts 0.5 s, so at 0.2 s it is well under way. The bounds below are wide on
  // purpose: they check the direction of each movement and not its exact curve.
  game.Seconds(0.2);
  // To a higher region: the new picture shrinks from 5 and fades in over the old one while the board shrinks.
  EXPECT_GT(UnderLayer().local_scale().x, 1.2f);
  EXPECT_LT(UnderLayer().local_scale().x, 4.8f);
  EXPECT_GT(UnderPicture().alpha(), 0.05f);
  EXPECT_LT(UnderPicture().alpha(), 0.95f);
  EXPECT_LT(BoardScale(), 0.95f);
  EXPECT_GT(BoardScale(), 0.1f);
  EXPECT_FLOAT_EQ(AboveLayer().local_scale().x, 1);
  // Going up, the under layer carries the new picture and has to be drawn in front for its fade to
  // be seen. At rest the order is the other way round.
  EXPECT_GT(UnderPicture().sorting_order(), AbovePicture().sorting_order()) << "the old picture went behind";
  game.Seconds(1);
  ASSERT_EQ(Planet().GetIdCurrentRegion(), 2);
  ExpectAtRest();

  ASSERT_TRUE(ClickRegion(1));
  game.Seconds(0.2);
  // To a lower region: the old picture and the board grow towards 3 while the old picture fades out.
  EXPECT_GT(AboveLayer().local_scale().x, 1.1f);
  EXPECT_LT(AboveLayer().local_scale().x, 2.9f);
  EXPECT_GT(BoardScale(), 1.1f);
  EXPECT_LT(BoardScale(), 2.9f);
  EXPECT_LT(AbovePicture().alpha(), 0.95f);
  // Going down, the new picture does not move or fade: it waits at full size while the old one in
  // front of it clears away.
  EXPECT_FLOAT_EQ(UnderLayer().local_scale().x, 1);
  EXPECT_FLOAT_EQ(UnderPicture().alpha(), 1);
  game.Seconds(1);
  ASSERT_EQ(Planet().GetIdCurrentRegion(), 1);
  ExpectAtRest();
}

TEST_F(RegionSwitchTest, AnAnimatedChangeToTheRegionShownEndsBeforeItReturns) {
  int ended = 0;
  // The listener is added once and counts over both calls below.
  changer->BackGroundChangedEvent.add([&] { ++ended; });
  changer->StartChangeRegion(Planet().GetIdCurrentRegion(), true, 0.5f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(changer->IsChanging());
  // The second change ends just as the first did, but the listener is gone. Whoever wants to hear
  // of a further change has to add itself again.
  changer->StartChangeRegion(Planet().GetIdCurrentRegion(), true, 0.5f);
  EXPECT_EQ(ended, 1) << "one-shot: cleared once raised";
  ExpectAtRest();
}

TEST_F(RegionSwitchTest, ThePlanetPictureShowsInRegionThreeOnly) {
  OpenRegions(4);
  // One object serves for the whole test and is moved between the layers, so the reference stays
  // usable.
  engine::GameObject& planet = *changer->planetImage->game_object();
  EXPECT_FALSE(planet.active_self());
  ASSERT_TRUE(ClickRegion(3));
  game.Seconds(0.2);
  EXPECT_TRUE(planet.active_self()) << "it comes in with the new picture";
  // During the change the new picture is on the under layer and the planet goes with it. When the
  // change ends, it is handed to the above layer together with the picture.
  EXPECT_EQ(planet.transform().parent(), &UnderLayer());
  game.Seconds(1);
  EXPECT_TRUE(planet.active_self());
  EXPECT_EQ(planet.transform().parent(), &AboveLayer());
  gametest::KeepShot(game.Screenshot(), "region-3.png");
  ASSERT_TRUE(ClickRegion(2));
  game.Seconds(1);
  EXPECT_FALSE(planet.active_self());
}

TEST_F(RegionSwitchTest, ThePositionlessLastCreatureIsLaidOutAtTheCentreAndKeepsIt) {
  OpenRegions(5);
  // The region is set in the data without a switch, so the lay-out below is called by the test
  // alone.
  Planet().SetIdCurrentRegion(4);
  // Neither record has a position. Id 24 belongs to region 4 and id 23 to region 3, which shows
  // that a lay-out fills in the records of its own region and leaves others null.
  auto last = std::make_shared<CreatureItem>(24, 4, nullptr, false);
  auto other = std::make_shared<CreatureItem>(23, 3, nullptr, false);
  Planet().GetData().PlanetResourceData.Cretures.push_back(last);
  Planet().GetData().PlanetResourceData.Cretures.push_back(other);
  ChangeRegionLogic& logic = *Game().GetChangeRegionLogic();
  logic.ShowCreatureAtRegion(4);
  ASSERT_NE(last->Position, nullptr);
  const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
  EXPECT_FLOAT_EQ(last->Position->x, centre.x);
  EXPECT_FLOAT_EQ(last->Position->y, centre.y);
  EXPECT_EQ(other->Position, nullptr) << "only region 4's records";
  // A copy of the value, not the pointer, so the later comparison would notice a position
  // overwritten in place.
  const MyVector3 kept = *last->Position;
  // The board is emptied so that the second lay-out places the creature afresh. Its position is no
  // longer null by then and must be kept.
  Game().catController->DeactivateAllCats();
  logic.ShowCreatureAtRegion(4);
  EXPECT_EQ(*last->Position, kept);
  logic.ShowCreatureAtRegion(3);
  ASSERT_NE(other->Position, nullptr) << "any other gets a random board point";
}

TEST_F(RegionSwitchTest, TheFirstArrivalInRegionTwoGivesTheNewAgeThenTheBranchChoiceOnce) {
  std::vector<NarrativeSteps::Step> steps;
  // The event is static, so it is emptied first: the steps are then just recorded by this test and
  // nothing else acts on them.
  NarrativeSteps::StepDueEvent.clear();
  NarrativeSteps::StepDueEvent.add([&](NarrativeSteps::Step step, float, bool) { steps.push_back(step); });
  OpenRegions(3, 2);
  // Read after the regions are opened and before the click, so the difference is what the arrival
  // itself gave.
  const auto diamonds = static_cast<double>(PlayerData::DataResources->Diamonds());
  ASSERT_TRUE(ClickRegion(2));
  game.RunUntil([this] { return game.Popup<NewAgePopup>() && game.Popup<NewAgePopup>()->IsAvailableForBackPressing(); },
                240);
  ASSERT_NE(game.Popup<NewAgePopup>(), nullptr);
  EXPECT_EQ(game.Popup<NewAgePopup>()->GetRegion(), 2);
  EXPECT_EQ(static_cast<double>(PlayerData::DataResources->Diamonds()), diamonds + GameController::FirstVisitDiamonds);
  EXPECT_TRUE(Planet().PlanetProgressData->IsRegionShowed(2));
  // The choice is already waiting but has not been raised: closing the popup is what releases it.
  EXPECT_TRUE(steps.empty()) << "not while a popup is open";
  EXPECT_TRUE(NarrativeSteps::IsWaitingForBranchChoice());
  gametest::KeepShot(game.Screenshot(), "new-age.png");
  ASSERT_TRUE(game.Click(game.InPopup<NewAgePopup>("Ok")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<NewAgePopup>(), nullptr);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps.front(), NarrativeSteps::Step::BranchChoice);
  EXPECT_FALSE(NarrativeSteps::IsWaitingForBranchChoice());
  // Popups opening and closing later ask nothing more.
  ASSERT_TRUE(ClickRegion(1));
  // Region 1 was marked as visited, so this switch brings neither a popup nor a reward, and both
  // totals have to stay as they were.
  game.Seconds(1);
  EXPECT_EQ(steps.size(), 1u);
  EXPECT_EQ(static_cast<double>(PlayerData::DataResources->Diamonds()), diamonds + GameController::FirstVisitDiamonds)
      << "the reward is given once";
}

}  // namespace
