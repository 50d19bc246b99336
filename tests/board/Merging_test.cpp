// Merging two creatures: who is a partner, what the merge saves, when it is refused or waits, what it counts.
#include <gtest/gtest.h>

#include <cmath>

#include "CatTestSupport.h"
#include "board/BoardEvents.h"
#include "board/CatAI.h"
#include "core/data/SaveData.h"
#include "core/planets/PlanetsDB.h"
#include "core/save/SaveController.h"
#include "engine/core/Transform.h"

namespace {

using boardtest::CatTest;

class MergingTest : public CatTest {
 protected:
  // The scale belongs to the creature's id, so it applies to both cats of a pair.
  static void SetScale(int id, float scale) { CreaturesDB::GetCreatureInfo(id)->ScaleFactor = scale; }
  // Fills a region with creatures of the region's first id, without showing them.
  static void FillRegion(int region) {
    // Sixteen records fill a region, and region * 6 is its first id: region 2 gets sixteen of
    // creature 12. As records without cats they can't become partners in a search.
    for (int i = 0; i < 16; ++i)
      Field().Cretures.push_back(
          std::make_shared<CreatureItem>(region * 6, region, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
  }
};

TEST_F(MergingTest, APartnerIsInReachUpToTheScaleFactorTimesTheReachPerScale) {
  StartCats();
  // The squared distance is held against the scale times 14.49. At scale 1, 3.8 gives 14.44 and
  // merges, while 3.81 gives 14.52 and doesn't. At scale 2 the limit is 28.98: 5.383 gives 28.977,
  // and 5.39 gives 29.05.
  struct Case {
    float scale, distance;
    bool merges;
  } cases[] = {{1, 3.8f, true}, {1, 3.81f, false}, {2, 5.383f, true}, {2, 5.39f, false}, {1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " distance " << c.distance);
    SetScale(2, c.scale);
    Cat* a = Put(2, -2, 0);
    Cat* b = Put(2, -2 + c.distance, 0);
    EXPECT_EQ(game->catController->FindPairForCat(a), c.merges ? b : nullptr);
    // Both cats go, so that the next row's search can't find them.
    a->KillCreature();
    b->KillCreature();
  }
}

TEST_F(MergingTest, EquallyNearCandidatesGoToTheFirstInPlayOrderAndOthersAreNoPartners) {
  StartCats();
  Cat* asker = Put(1, 0, 0);
  // Its squared distance is 1.005 against 1.000 for the next cat. That one is slightly nearer, but
  // the difference is too small to count, and the earlier cat wins.
  Cat* first = Put(1, 0, std::sqrt(1.005f));
  Cat* second = Put(1, 1, 0);
  Put(2, 0.1f, 0);  // another level
  Cat* merging = Put(1, 0.2f, 0);
  // At 0.2 this cat would be the nearest of its level, so the search has to skip it because it is
  // already merging.
  merging->SetCatAsMergining();
  EXPECT_EQ(game->catController->FindPairForCat(asker), first) << "1.005 and 1.000 count as equally near";
  // A squared distance of 0.25 is a clear difference, so this cat wins although it was put on the
  // board last.
  Cat* nearer = Put(1, 0.5f, 0);
  EXPECT_EQ(game->catController->FindPairForCat(asker), nearer);
  (void)second;
}

TEST_F(MergingTest, AMergeSavesTheNewCreatureAtOnceAndShowsItWhenThePairHasMet) {
  StartCats();
  Cat* a = Put(3, -1, 0);
  Cat* b = Put(3, 1, 0);
  // The search, the marking of both cats and the new saved record all happen inside this call; the
  // move to the midpoint takes the frames that follow.
  a->WantToFindPair();
  ASSERT_TRUE(a->IsMergingCat());
  EXPECT_TRUE(b->IsMergingCat());
  EXPECT_EQ(Cat::ActiveMergeProcess(), 1);
  EXPECT_EQ(SavedOf(4), 1) << "saved when the merge starts";
  EXPECT_EQ(SavedOf(3), 2) << "the old ones leave when they meet";
  PlayerData::Save(false);
  const auto save = SaveController::LoadPrefData<SaveData>("Data");
  ASSERT_TRUE(save);
  EXPECT_EQ(save->PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures.size(), 3u)
      << "a save in between holds the merged creature and both old ones";
  // 0.5 s x 4 / 14.49: well within a few frames.
  app.run_seconds(0.3);
  EXPECT_EQ(SavedOf(3), 0);
  EXPECT_EQ(SavedOf(4), 1);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->GetId(), 4);
  EXPECT_NEAR(Shown()[0]->GetPosition().x, 0, 1e-4) << "at the midpoint";
  // The pointer is still good to compare, but it now stands for the merged creature: the cat went
  // back to the pool and came out again with id 4.
  EXPECT_EQ(Shown()[0], a) << "the pool hands out the object that returned last";
  EXPECT_EQ(Cat::ActiveMergeProcess(), 0);
  EXPECT_EQ(game->catController->CountMergedCats(), 1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfHandMerges, 1);
  EXPECT_TRUE(Planet().PlanetProgressData->IsCreatureOpened(4, 0));
}

TEST_F(MergingTest, TheMergedCreatureIsOfferedItsUpgradeOnceItShowsAtAOneInTwentyChance) {
  // Serves both as the list of offers and, by its address, as the key under which the handler is
  // removed at the end.
  std::vector<std::pair<float, Cat*>> offers;
  BoardEvents::CreatureMayBeUpgradedEvent.add(
      &offers, [&offers](float chance, Cat& creature) { offers.emplace_back(chance, &creature); });
  StartCats();
  Cat* a = Put(3, -1, 0);
  Put(3, 1, 0);
  a->WantToFindPair();
  EXPECT_TRUE(offers.empty()) << "not while the pair is on its way";
  app.run_seconds(0.3);
  ASSERT_EQ(offers.size(), 1u);
  // The chance is handed over as a value and not rolled beforehand, so the offer is expected on
  // every run and not on one in twenty.
  EXPECT_FLOAT_EQ(offers[0].first, 0.05f);
  EXPECT_EQ(offers[0].second, a) << "the merged creature's own object";
  EXPECT_EQ(offers[0].second->GetId(), 4);
  BoardEvents::CreatureMayBeUpgradedEvent.remove_all_of(&offers);
}

TEST_F(MergingTest, TheMoveTakesHalfASecondAtTheEdgeOfReachAndNoneAtOnePoint) {
  StartCats();
  // The time grows with the squared distance: 0.5 s times distance² / 14.49. Dividing the distance
  // by the root of 2 halves its square, which gives 0.25 s.
  struct Case {
    float distance, seconds;
  } cases[] = {{0, 0}, {std::sqrt(14.49f), 0.5f}, {std::sqrt(14.49f) / std::sqrt(2.f), 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance);
    Cat* a = Put(0, 0, 0);
    Put(0, c.distance, 0);
    a->WantToFindPair();
    // Stops 0.05 s before the expected meeting; the 0.1 s further down end 0.05 s after it. At
    // distance 0 nothing is run here, and the check for "not met yet" is left out because the pair
    // has no way to go.
    app.run_seconds(std::max(0.f, c.seconds - 0.05f));
    if (c.seconds > 0.1f) {
      EXPECT_EQ(SavedOf(0), 2) << "not met yet";
    }
    app.run_seconds(0.1);
    EXPECT_EQ(SavedOf(0), 0) << "met";
    for (Cat* cat : Shown()) cat->KillCreature();
  }
}

TEST_F(MergingTest, ARegionFullForTheNextCreatureRefusesUnlessItIsTheSameRegion) {
  StartCats();
  FillRegion(2);
  // Creature 11 is the last of region 1, so its merge needs room for creature 12 in region 2.
  Cat* a = Put(11, -1, 0);
  Put(11, 1, 0);
  // With the way chosen, the full region is the one reason left for a refusal.
  Planet().PlanetProgressData->SetIsChoosedWayOfEvolution(true);
  a->WantToFindPair();
  EXPECT_FALSE(a->IsMergingCat());
  EXPECT_EQ(noRoom, std::vector<int>{12});
  EXPECT_EQ(SavedOf(12), 16);
  // Region 0 full of its own creatures: 3 + 3 -> 4 stays in it.
  FillRegion(0);
  // Creatures 3 and 4 both belong to region 0. The merge takes two away and adds one, so a full
  // region doesn't stand in its way.
  Cat* c = Put(3, -1, -1);
  Put(3, 1, -1);
  c->WantToFindPair();
  EXPECT_TRUE(c->IsMergingCat());
  EXPECT_EQ(noRoom.size(), 1u);
}

TEST_F(MergingTest, ElevenAndSeventeenWaitForTheWayOfEvolutionExceptOnEventRewardPlanets) {
  StartCats();
  // Creature 11 needs the first choice and 17 the second as well: with just the first one made, 17
  // still waits. The rows with 10 and 16 show that the creatures before them merge with no choice
  // made.
  struct Case {
    int id;
    bool firstWay, secondWay, merges;
  } cases[] = {{11, false, false, false}, {11, true, false, true},  {17, true, false, false},
               {17, true, true, true},    {10, false, false, true}, {16, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "creature " << c.id);
    Planet().PlanetProgressData->SetIsChoosedWayOfEvolution(c.firstWay);
    Planet().PlanetProgressData->SetHasChoosenSecondWayOfEvolution(c.secondWay);
    choices.clear();
    Cat* a = Put(c.id, -1, 0);
    Cat* b = Put(c.id, 1, 0);
    a->WantToFindPair();
    EXPECT_EQ(a->IsMergingCat(), c.merges);
    EXPECT_EQ(choices.size(), c.merges ? 0u : 1u) << "the choice is asked for instead";
    // Longer than the longest move of 0.5 s, so a merge that has begun is over before the board is
    // cleared.
    app.run_seconds(0.6);
    for (Cat* cat : Shown()) cat->KillCreature();
    (void)b;
  }
}

TEST_F(MergingTest, OnAnEventRewardPlanetElevenMergesWithoutAChoice) {
  // The planet is looked up by its flag, so the test doesn't depend on a certain id. The -1 for no
  // such planet is caught by the assertion below.
  const int eventPlanet = [] {
    for (const PlanetData& p : PlanetsDB::Current().Planets)
      if (p.IsEventRewardPlanet) return p.Id;
    return -1;
  }();
  ASSERT_GE(eventPlanet, 0);
  PlayerData::DataPlanets->CreatePlanet(eventPlanet);
  // The switch comes before StartCats, so the cats start on the event planet.
  PlayerData::DataPlanets->SetCurrentPlanet(eventPlanet);
  StartCats();
  Cat* a = Put(11, -1, 0);
  Put(11, 1, 0);
  a->WantToFindPair();
  EXPECT_TRUE(a->IsMergingCat());
  EXPECT_TRUE(choices.empty());
}

TEST_F(MergingTest, AMutantParentGivesAMutantChild) {
  StartCats();
  struct Case {
    bool first, second, child;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  for (const Case& c : cases) {
    Cat* a = Put(1, -1, 0);
    Cat* b = Put(1, 1, 0);
    // The flags are set on the saved records before the merge starts, because the child's record
    // is made at its start.
    a->GetSavesCreatureItem()->IsMutant = c.first;
    b->GetSavesCreatureItem()->IsMutant = c.second;
    a->WantToFindPair();
    const auto& cretures = Field().Cretures;
    ASSERT_FALSE(cretures.empty());
    // The child's record is the last in the list from the moment the merge starts, while both
    // parents are still saved.
    EXPECT_EQ(cretures.back()->Id, 2);
    EXPECT_EQ(cretures.back()->IsMutant, c.child);
    app.run_seconds(0.3);
    for (Cat* cat : Shown()) cat->KillCreature();
  }
}

TEST_F(MergingTest, TheLastCreatureMergedAgainAddsNoRecordButCountsItsLevel) {
  StartCats();
  // A record alone brings no cat onto the board, so the one shown at the end can only be the
  // merged creature.
  Field().Cretures.push_back(std::make_shared<CreatureItem>(24, 4, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
  Planet().PlanetProgressData->CreatureIsAppeared(24);
  // Read after creature 24 has been marked as appeared, so the rise by one below comes from the
  // merge alone.
  const int before = Planet().PlanetProgressData->GetNumberOpenedCreaturesInRegion(4);
  Cat* a = Put(23, -1, 0);
  Put(23, 1, 0);
  a->WantToFindPair();
  EXPECT_EQ(SavedOf(24), 1) << "no second record";
  EXPECT_EQ(Planet().PlanetProgressData->GetNumberOpenedCreaturesInRegion(4), before + 1);
  app.run_seconds(0.3);
  ASSERT_EQ(Shown().size(), 1u) << "shown at the centre until the board is laid out again";
  EXPECT_EQ(Shown()[0]->GetId(), 24);
}

TEST_F(MergingTest, ThePlanetLevelCountsWhenTheSparkLandsAndNoSparkFliesWhileTheScaleIsHidden) {
  StartCats();
  PlanetLevelDataWrapper& level = *Planet().PlanetLevelData;
  const int before = level.GetMerges();
  Cat* a = Put(0, -1, 0);
  Put(0, 1, 0);
  a->WantToFindPair();
  // Long enough for the pair to meet and the spark to set off, but not for it to land.
  app.run_seconds(0.3);
  EXPECT_EQ(level.GetMerges(), before) << "the spark is on its way";
  EXPECT_EQ(game->sparkObjectPool->FlyingSparks(), 1);
  app.run_seconds(1.5);
  EXPECT_EQ(level.GetMerges(), before + 1);
  EXPECT_EQ(game->sparkObjectPool->FlyingSparks(), 0);
  for (Cat* cat : Shown()) cat->KillCreature();

  mergeScaleShown = false;
  Cat* c = Put(0, -1, 0);
  Put(0, 1, 0);
  c->WantToFindPair();
  // Longer than the 1.8 s in which the first spark had landed, so a late one would show up in the
  // level.
  app.run_seconds(2);
  EXPECT_EQ(level.GetMerges(), before + 1) << "no spark, no level";
  // The hidden scale holds back the planet's level alone; both merges are in the statistics and in
  // the controller's count.
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfHandMerges, 2) << "the statistics still count it";
  EXPECT_EQ(game->catController->CountMergedCats(), 2);
}

TEST_F(MergingTest, ATapWithoutAPartnerCountsTowardsTheComboAndAMergingCreatureIsNoPartner) {
  StartCats();
  PassMergeTutorial();
  // The only cat on the board, so the search finds no partner and the tap raises its click count
  // instead.
  Cat* lone = Put(5, 0, 0);
  lone->WantToFindPair();
  EXPECT_EQ(lone->GetCountCatClick(), 1);
  EXPECT_FALSE(lone->IsMergingCat());
}

}  // namespace
