/*
 * Holds the world table against a second copy written out by hand. The first test walks both in
 * step and compares each field, so a value changed on one side alone fails; the second takes the
 * same rows and checks that the event database and the template registry know each world under the
 * expected paths. A new world needs a row here at the same place as in WorldRows::All.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameTestSupport.h"
#include "engine/core/Templates.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventWorldController.h"

namespace {

// What tells the four worlds apart, written out once so that a changed row shows here.
struct Row {
  TypeGameEvent type;
  // Kept beside the enum value so that a renumbered enum fails, even where its names still match.
  int typeNumber;
  const char* root;
  // These keys may repeat between worlds: Ocean and Avian have the same four and differ in their
  // root.
  const char* firstCreatures;
  const char* creatures;
  const char* collection;
  const char* allSeasonsFirst;
  const char* controller;
  int firstOffer, secondOffer;
  // Both are 0 except in the Raptors row.
  double shortSeasonStart, shortSeasonScore;
  bool migratesLegacyScore;
  const char* analyticsPrefix;
  bool registersAnalytics;
  bool countsSessionsAndAds;
  int rewardPlanet;
  TypeRace rewardRace;
  const char* textPrefix;
  // Not to be derived from textPrefix: Bugs has the prefix BugsEvent but the Raptors' rank label.
  const char* rankLabel;
  const char* rewardFailure;
  bool clearsProgressAfterReward, formatsSeasonShareText, boardShowsCurrentEventScore;
};

// Filled by position, so a field added to Row in the middle shifts the values after it, and
// neighbouring ones of the same type can swap unnoticed by the compiler. The order follows
// WorldRows::All.
const Row Rows[] = {
    {TypeGameEvent::WorldOfRaptors,
     0,
     "WorldOfRaptors",
     "AmountOfBoughtFirstRaptors",
     "Raptors",
     "RaptorsCollectionList",
     "AllSeasonsAmountOfFirstRaptors",
     "WorldOfRaptorsEventController",
     10,
     11,
     1565913600,
     5370,
     true,
     "dw_event_",
     false,
     true,
     7,
     TypeRace::Dragons,
     "RaptorsEvent",
     "RaptorsEvent.EndSeasonPopup.RankText",
     "Unable to create rewards for the Raptor Enemy Event",
     false,
     true,
     false},
    {TypeGameEvent::BugsWorld,
     1,
     "BugsWorld",
     "AmountOfBoughtFirstBugs",
     "Bugs",
     "BugsCollectionList",
     "AllSeasonsAmountOfFirstBugs",
     "BugsWorldEventController",
     15,
     16,
     0,
     0,
     false,
     "dw_event_",
     false,
     false,
     5,
     TypeRace::Bugs,
     "BugsEvent",
     "RaptorsEvent.EndSeasonPopup.RankText",
     "Unable to create rewards for the Bugs Enemy Event",
     false,
     true,
     false},
    {TypeGameEvent::Ocean,
     2,
     "OceanEvent",
     "AmountOfBoughtFirstCreatures",
     "Creatures",
     "CreaturesCollectionList",
     "AllSeasonsAmountOfFirstCreatures",
     "OceanEventController",
     22,
     23,
     0,
     0,
     true,
     "oe_event_",
     true,
     false,
     6,
     TypeRace::Merfolk,
     "OceanEvent",
     "OceanEvent.EndSeasonPopup.RankText",
     "Unable to create rewards for the Creature Enemy Event",
     true,
     false,
     true},
    // Avian's first offer has the higher timer number.
    {TypeGameEvent::Avian,
     3,
     "AvianEvent",
     "AmountOfBoughtFirstCreatures",
     "Creatures",
     "CreaturesCollectionList",
     "AllSeasonsAmountOfFirstCreatures",
     "AvianEventController",
     25,
     24,
     0,
     0,
     true,
     "oe_event_",
     false,
     false,
     8,
     TypeRace::Avians,
     "AvianEvent",
     "AvianEvent.EndSeasonPopup.RankText",
     "Unable to create rewards for the Creature Enemy Event",
     true,
     false,
     true},
};

using WorldRowsTest = gametest::GameTest;

TEST_F(WorldRowsTest, EachWorldsRowHoldsItsOwnIdentity) {
  // A fatal check, as the loop indexes All by the length of Rows.
  ASSERT_EQ(WorldRows::All.size(), std::size(Rows));
  for (std::size_t i = 0; i < std::size(Rows); ++i) {
    const Row& r = Rows[i];
    SCOPED_TRACE(r.root);
    const WorldTraits* t = WorldRows::Of(r.type);
    ASSERT_NE(t, nullptr);
    // Compares pointers: Of must give the very entry that All holds, not an equal copy.
    EXPECT_EQ(t, WorldRows::All[i]) << "the rows walk the worlds' order";
    EXPECT_EQ(static_cast<int>(t->Type), r.typeNumber);
    // STREQ compares the characters; EQ on these pointers would compare addresses.
    EXPECT_STREQ(t->SaveRootKey, r.root);
    EXPECT_STREQ(t->FirstCreaturesKey, r.firstCreatures);
    EXPECT_STREQ(t->CreaturesKey, r.creatures);
    EXPECT_STREQ(t->CollectionKey, r.collection);
    EXPECT_STREQ(t->AllSeasonsFirstCreaturesKey, r.allSeasonsFirst);
    EXPECT_STREQ(t->ControllerName, r.controller);
    EXPECT_EQ(static_cast<int>(t->FirstOfferTimer), r.firstOffer);
    EXPECT_EQ(static_cast<int>(t->SecondOfferTimer), r.secondOffer);
    EXPECT_EQ(t->ShortSeasonStart, r.shortSeasonStart);
    EXPECT_EQ(t->ShortSeasonRewardScore, r.shortSeasonScore);
    EXPECT_EQ(t->MigratesLegacyScore, r.migratesLegacyScore);
    EXPECT_STREQ(t->AnalyticsPrefix, r.analyticsPrefix);
    EXPECT_EQ(t->RegistersAnalytics, r.registersAnalytics);
    EXPECT_EQ(t->CountsSessionsAndAds, r.countsSessionsAndAds);
    EXPECT_EQ(t->RewardPlanetId, r.rewardPlanet);
    EXPECT_EQ(t->RewardPlanetRace, r.rewardRace);
    EXPECT_STREQ(t->TextKeyPrefix, r.textPrefix);
    EXPECT_STREQ(t->RankLabelKey, r.rankLabel);
    EXPECT_STREQ(t->RewardFailureText, r.rewardFailure);
    EXPECT_EQ(t->ClearsProgressAfterReward, r.clearsProgressAfterReward);
    EXPECT_EQ(t->FormatsSeasonShareText, r.formatsSeasonShareText);
    EXPECT_EQ(t->BoardShowsCurrentEventScore, r.boardShowsCurrentEventScore);
  }
  // The highest number is 3, so 4 is the first with no world, and Of answers null for it.
  EXPECT_EQ(WorldRows::Of(static_cast<TypeGameEvent>(4)), nullptr);
}

TEST_F(WorldRowsTest, EveryWorldOfTheBuildIsAvailableWithItsControllerScheduleAndBundle) {
  // Must come before the has check below, which looks for the controller templates it registers.
  EventWorldController::RegisterTemplates();
  for (const Row& r : Rows) {
    SCOPED_TRACE(r.root);
    const GameEventDBItem* item = GameEventDB::Current().GetGameEvent(r.type);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsAvailable());
    EXPECT_EQ(item->GetEventControllerTemplate(), std::string("events/controllers/") + r.root);
    EXPECT_TRUE(engine::Templates::has(item->GetEventControllerTemplate()));
    // The schedule and the bundle go by the type's name; the template above goes by the save root.
    const std::string name = TypeGameEventName(r.type);
    EXPECT_EQ(item->link.Android, "events/schedule/" + name);
    EXPECT_EQ(item->link.Ios, item->link.Android);
    // Only the end is compared, as the front of the link is not fixed by this test.
    EXPECT_TRUE(item->GetAssetBundleLink().ends_with("events/" + name)) << item->GetAssetBundleLink();
    EXPECT_EQ(item->assetBundle.Ios, item->assetBundle.Android);
  }
}

}  // namespace
