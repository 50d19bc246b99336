// The magnet: on each planet's countdown two equal creatures of region 0 merge by themselves, gliding together on
// screen or in the save off it; a region change or the space map cuts a glide short into a merge in the save.
#include "screens/hud/MagnetController.h"

#include <gtest/gtest.h>

#include "board/BoardScreenEvents.h"
#include "board/CatTestSupport.h"
#include "board/MutagenController.h"
#include "core/data/CreatureItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kit/helpers/ButtonSwitcher.h"

namespace {

using boardtest::CatTest;

// Sets up a board with creature 1 opened and the magnet built but not bought. Tests place
// creatures on the board with Put or only in the save with Save, buy the magnet, and let a single
// step start the merge. They then check the glide, the saved records and the statistics.
class MagnetTest : public CatTest {
 protected:
  MagnetTest() {
    StartCats();
    OpenCreature1();
    // Built before it is bought: its countdown stands at 0, so it merges at the first update once bought.
    magnet = MagnetController::Build(*game);
    app.step();
    // Left running from here on, so the countdowns move with app.step and app.run_seconds.
    game->SetPauseGame(false);
  }

  static ImprovementDataItemWrapper& Record(PlanetItemWrapper& planet) {
    return *planet.PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::Magnet);
  }
  static void Buy() {
    Record(Planet()).SetAsBought();
    MagnetController::Refresh(false);
  }
  static int MagnetMerges() { return PlayerData::DataStatistic->GetData().ValueOfMagnetMerges; }
  // Adds records without showing them. Each gets the region that the creature table gives its id,
  // so 5 falls in region 0 and 6 in region 1.
  static void Save(int id, int count) {
    for (int i = 0; i < count; ++i)
      Field().Cretures.push_back(std::make_shared<CreatureItem>(id, CreaturesDB::GetCreatureInfo(id)->IdRegion,
                                                                std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
  }
  bool MagnetShown() const { return magnet->magnetObject->game_object()->active_self(); }

  MagnetController* magnet = nullptr;
};

TEST_F(MagnetTest, OnScreenTwoEqualCreaturesGlideToTheMagnetAndBecomeTheNextThere) {
  Cat* a = Put(2, -2, -1);
  Cat* b = Put(2, 2, 1);
  Put(4, 0, 2);  // a single one is no pair
  // Done before the merge, so that one of the pair carries the mutation into it.
  MutagenController::Current()->CreatureBecameMutant(a);
  app.step();
  EXPECT_FALSE(magnet->IsGliding()) << "not bought";
  EXPECT_FALSE(magnet->magnetButton->game_object()->active_self());
  Buy();
  EXPECT_TRUE(magnet->magnetButton->game_object()->active_self());
  // The countdown already stands at 0, so this one update picks the pair and starts the glide.
  app.step();
  ASSERT_TRUE(magnet->IsGliding());
  EXPECT_TRUE(a->IsMergingCat());
  EXPECT_TRUE(b->IsMergingCat());
  EXPECT_TRUE(MagnetShown());
  const engine::Vector3 point = magnet->NewPosition();
  EXPECT_FLOAT_EQ(magnet->TimeLeft(0), 60.f) << "a success restarts the countdown";
  // Closed to a further merge while the glide runs; it opens again at the end.
  EXPECT_FALSE(magnet->CanUseMagnetOnPlanet(0));

  app.run_seconds(0.5);
  // The glide lasts about a second, so after half of it the creature is midway between its start
  // and the magnet. If the point were at x 1, that would be (-2 + 1) / 2 = -0.5.
  EXPECT_NEAR(a->transform()->local_position().x, (-2 + point.x) / 2, 0.1f) << "halfway, linear";
  // Makes 1.05 s with the half second above, just past the glide's end.
  app.run_seconds(0.55);
  EXPECT_FALSE(magnet->IsGliding());
  EXPECT_FALSE(MagnetShown());
  EXPECT_EQ(SavedOf(2), 0);
  ASSERT_EQ(SavedOf(3), 1);
  Cat* merged = nullptr;
  for (Cat* cat : Shown())
    if (cat->GetId() == 3) merged = cat;
  ASSERT_NE(merged, nullptr) << "shown on the board";
  EXPECT_NEAR(merged->transform()->local_position().x, point.x, 1e-4f);
  EXPECT_NEAR(merged->transform()->local_position().y, point.y, 1e-4f);
  EXPECT_EQ(MagnetMerges(), 1);
  EXPECT_TRUE(merged->GetSavesCreatureItem()->IsMutant) << "a mutant in the pair makes a mutant";
  // The old mutant's record is gone with the pair, so the controller must now hold the merged
  // creature's record.
  EXPECT_EQ(MutagenController::Current()->MutantRecord(), merged->GetSavesCreatureItem());
  EXPECT_TRUE(magnet->CanUseMagnetOnPlanet(0));
}

TEST_F(MagnetTest, OffScreenThePairMergesInTheSaveAndCountsAfterTheGlidesLength) {
  // Two of creature 1 make the pair; the single 12 has no partner and must be left alone.
  Save(1, 2);
  Save(12, 1);
  Planet().SetIdCurrentRegion(2);
  Buy();
  app.step();
  EXPECT_FALSE(magnet->IsGliding()) << "nothing glides off screen";
  EXPECT_EQ(SavedOf(1), 0);
  ASSERT_EQ(SavedOf(2), 1);
  // The new record is appended, so it is the last one.
  EXPECT_EQ(Field().Cretures.back()->IdRegion, 0);
  EXPECT_TRUE(Field().Cretures.back()->IsShowedLight);
  EXPECT_TRUE(Shown().empty()) << "region 2's board shows no creature of region 0";
  // The save has changed already, but the statistic waits for the time a glide would take, and the
  // planet takes no new merge until then.
  EXPECT_EQ(MagnetMerges(), 0);
  EXPECT_FALSE(magnet->CanUseMagnetOnPlanet(0));
  app.run_seconds(1.05);
  EXPECT_EQ(MagnetMerges(), 1);
  EXPECT_TRUE(magnet->CanUseMagnetOnPlanet(0));
}

TEST_F(MagnetTest, WithRegionOneOnScreenANewCreatureSixShowsAtOnceAndAFullRegionOneRefusesIt) {
  Save(5, 2);
  // With 15 already there, the creature from the pair makes 16, the most that region 1 takes.
  Save(6, 15);
  Planet().SetIdCurrentRegion(1);
  Buy();
  app.step();
  EXPECT_EQ(SavedOf(6), 16);
  bool shown = false;
  for (Cat* cat : Shown()) shown = shown || cat->GetId() == 6;
  EXPECT_TRUE(shown) << "creature 6 belongs to the region on screen";
  EXPECT_EQ(MagnetMerges(), 1) << "counted at once";
  app.run_seconds(1.05);
  // On this path the merge was counted at once, so the end of the glide's length must not count it
  // again.
  EXPECT_EQ(MagnetMerges(), 1) << "and only once";

  // Region 1 holds 16 now: the next pair of 5 has nowhere to go and the countdown stays run out.
  Save(5, 2);
  // One second more than the 60 s countdown, so a merge is due and is refused for want of room.
  app.run_seconds(61);
  EXPECT_EQ(SavedOf(5), 2);
  EXPECT_EQ(SavedOf(6), 16);
  EXPECT_LE(magnet->TimeLeft(0), 0.f);
}

TEST_F(MagnetTest, ARegionChangeDuringTheGlideCompletesTheMergeInTheSave) {
  Put(1, -2, 0);
  Put(1, 2, 0);
  Buy();
  app.step();
  ASSERT_TRUE(magnet->IsGliding());
  // No frame runs between this and the checks, so the handler has to finish the merge itself,
  // counting included.
  BoardScreenEvents::StartChangeRegionEvent.invoke(1);
  EXPECT_FALSE(magnet->IsGliding());
  EXPECT_FALSE(MagnetShown());
  EXPECT_EQ(SavedOf(1), 0);
  EXPECT_EQ(SavedOf(2), 1);
  EXPECT_EQ(MagnetMerges(), 1);
  EXPECT_TRUE(magnet->CanUseMagnetOnPlanet(0));
}

TEST_F(MagnetTest, TheSpaceMapOpeningDuringTheGlideMergesAndLeavesTheNewCreatureOnTheBoard) {
  Put(1, -2, 0);
  Put(1, 2, 0);
  Buy();
  app.step();
  ASSERT_TRUE(magnet->IsGliding());
  // Raised in the middle of the glide. The merge goes through the save, but region 0 is still the
  // board's region, so the new creature is shown.
  PlayerData::DataPlanets->StartOpenSpaceScreen();
  EXPECT_FALSE(magnet->IsGliding());
  EXPECT_EQ(SavedOf(1), 0);
  EXPECT_EQ(SavedOf(2), 1);
  EXPECT_EQ(MagnetMerges(), 1);
  ASSERT_EQ(Shown().size(), 1u) << "the pair left; the merged creature stands behind the map";
  EXPECT_EQ(Shown().front()->GetId(), 2);
}

TEST_F(MagnetTest, OneSuccessRestartsEveryExpiredCountdownAndTheSwitchFreezesOne) {
  // A second planet with its own magnet record and countdown; it has no creatures, so nothing can
  // merge there.
  PlayerData::DataPlanets->CreatePlanet(1);
  PlanetItemWrapper& second = *PlayerData::DataPlanets->GetPlanetByIndex(1);
  Record(second).SetAsBought();
  app.step();
  EXPECT_LE(magnet->TimeLeft(1), 0.f) << "nothing to merge there: it stays run out";
  Put(3, -1, 0);
  Put(3, 1, 0);
  Buy();
  app.step();
  EXPECT_TRUE(magnet->IsGliding());
  // Restarted by planet 0's success, then counted down in the same update.
  EXPECT_NEAR(magnet->TimeLeft(1), 60.f, 0.05f) << "the other planet's expired countdown starts again too";
  // Lets the glide end first, so that the switch below is tested on the countdown alone.
  app.run_seconds(1.05);

  magnet->Switch();
  EXPECT_FALSE(Record(Planet()).IsActive());
  EXPECT_FALSE(magnet->magnetButton->IsOn());
  // Compared exactly after two seconds, because a frozen countdown may not lose even one frame.
  const float frozen = magnet->TimeLeft(0);
  app.run_seconds(2);
  EXPECT_EQ(magnet->TimeLeft(0), frozen) << "switched off";
  magnet->Switch();
  app.run_seconds(2);
  // Switched on again, it goes on down from the frozen value and does not start over.
  EXPECT_LT(magnet->TimeLeft(0), frozen);
}

}  // namespace
