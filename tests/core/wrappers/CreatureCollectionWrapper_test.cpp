/*
 * Checks the wrapper around the list of collected creatures: the repair it makes when constructed,
 * how creatures are added, and what remains after disposal. It edits the list it is given in
 * place, so many tests look at that list and not just at the wrapper's answers. A creature is
 * identified by id and race together. The plain tests use a local list, while the fixture can
 * store a save, load it and start the player data, which brings in the achievements wrapper that
 * hears about new entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "core/wrappers/CreatureCollectionWrapper.h"
#include "engine/json/Json.h"

namespace {

using ::testing::ElementsAre;
using Items = CreatureCollectionWrapper::Items;

// The lists hold shared pointers, which would compare by address; this copy of the fields lets
// whole lists be compared by value.
struct Entry {
  int32_t id;
  TypeRace race;
  bool reward;
  bool operator==(const Entry&) const = default;
};
// GoogleTest finds this function through the namespace of Entry and uses it to print readable
// entries when a comparison fails.
void PrintTo(const Entry& e, std::ostream* os) {
  *os << "{" << e.id << ", race " << static_cast<int>(e.race) << (e.reward ? ", reward}" : "}");
}

// Each item is dereferenced, so the list must not contain null; the test that inserts one calls
// this after the repair.
std::vector<Entry> Entries(const Items& list) {
  std::vector<Entry> out;
  for (const auto& item : list) out.push_back({item->IdCreature, item->Race, item->HasReward});
  return out;
}

Items List(const std::vector<Entry>& entries) {
  Items out;
  for (const auto& e : entries) out.push_back(std::make_shared<CreatureCollectionItem>(e.id, e.race, e.reward));
  return out;
}

// The limit is creature 18: from there on Simple and Hybrids entries turn into Biomass, while 17
// keeps its race. Other races stay as they are at any id, and the reward flag is never touched.
TEST(CreatureCollectionRepair, HighCreaturesOfTheFirstTwoRacesBecomeBiomassAndTheRestStays) {
  struct Case {
    Entry saved;
    TypeRace expected;
  } cases[] = {
      {{20, TypeRace::Hybrids, false}, TypeRace::Biomass}, {{18, TypeRace::Simple, true}, TypeRace::Biomass},
      {{24, TypeRace::Simple, false}, TypeRace::Biomass},  {{17, TypeRace::Simple, false}, TypeRace::Simple},
      {{17, TypeRace::Hybrids, false}, TypeRace::Hybrids}, {{20, TypeRace::Robots, false}, TypeRace::Robots},
      {{18, TypeRace::Chaos, false}, TypeRace::Chaos},
  };
  for (const Case& c : cases) {
    Items list = List({c.saved});
    // The constructor does the repair, so no further call is needed before looking at the list.
    CreatureCollectionWrapper collection(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Race, c.expected) << c.saved.id << " " << static_cast<int>(c.saved.race);
    EXPECT_EQ(list[0]->HasReward, c.saved.reward);
  }
}

// The first entry becomes creature 20 of Biomass and thereby equals the third, which is dropped
// along with its reward flag. The last becomes creature 21 of Biomass and gives way to the one
// before it. With the null gone too, six entries shrink to three.
TEST(CreatureCollectionRepair, ACreatureMovedOntoAnEntryItAlreadyHadCountsOnce) {
  Items list = List({{20, TypeRace::Hybrids, false},
                     {3, TypeRace::Simple, true},
                     {20, TypeRace::Biomass, true},
                     {21, TypeRace::Biomass, false},
                     {21, TypeRace::Simple, true}});
  list.insert(list.begin() + 1, nullptr);
  CreatureCollectionWrapper collection(list);
  // The first entry is the one every lookup answered: it keeps its place and its flag.
  EXPECT_THAT(Entries(list), ElementsAre(Entry{20, TypeRace::Biomass, false}, Entry{3, TypeRace::Simple, true},
                                         Entry{21, TypeRace::Biomass, false}));
  EXPECT_EQ(collection.GetNumberOfCreaturesInColletion(), 3);
}

class CreatureCollectionTest : public gametest::GameTest {
 protected:
  // Takes the same route as a stored game, from JSON text through loading to Init. A failed ASSERT
  // leaves only this helper, not the test that called it.
  static void Start(const SaveData& save) {
    SaveController::SavePrefText("Data", engine::json::to_string(save));
    PlayerData::LoadSaves();
    PlayerData::Init();
    ASSERT_TRUE(PlayerData::IsInited());
  }
  // A save past the planets migration and the one-time clear of the achievements.
  static SaveData PlanetSave() {
    SaveData save;
    save.StatisticData.IsAchievementWasCleared = true;
    save.PlanetsData.CreateNewPlanetItem(0, TypeRace::Simple, false);
    return save;
  }
  static CreatureCollectionWrapper& Collection() { return PlayerData::DataProgress->CreatureCollection(); }
};

// The record itself is compared first: the repair has to reach the data that is saved, not just a
// copy inside the wrapper.
TEST_F(CreatureCollectionTest, ALoadedSaveIsRepairedInItsRecord) {
  SaveData save = PlanetSave();
  save.ProgressData.CreatureCollectionList = List({{20, TypeRace::Hybrids, true}, {17, TypeRace::Simple, false}});
  Start(save);
  EXPECT_THAT(Entries(PlayerData::DataProgress->GetData().CreatureCollectionList),
              ElementsAre(Entry{20, TypeRace::Biomass, true}, Entry{17, TypeRace::Simple, false}));
  EXPECT_TRUE(Collection().IsCreatureInCollection(20, TypeRace::Biomass));
  EXPECT_FALSE(Collection().IsCreatureInCollection(20, TypeRace::Hybrids));
}

TEST_F(CreatureCollectionTest, OnlyANewEntryHasTheAchievementsCountTheCollection) {
  Start(PlanetSave());
  // The start may already put creatures into the collection, so the expected numbers are relative
  // to this count.
  const int32_t before = Collection().GetNumberOfCreaturesInColletion();
  std::vector<int32_t> refreshed;
  PlayerData::DataAchievement->CreatureCollectionRefreshEvent.add([&](int32_t n) { refreshed.push_back(n); });

  Collection().TryAddCreatureToCollection(7, TypeRace::Simple, true);
  Collection().TryAddCreatureToCollection(7, TypeRace::Robots, false);  // the same id of another race: a new entry
  Collection().TryAddCreatureToCollection(9, TypeRace::Simple, false);
  EXPECT_THAT(refreshed, ElementsAre(before + 1, before + 2, before + 3));

  // Again: it moves last and keeps the reward still to collect, and the achievements hear nothing.
  Collection().TryAddCreatureToCollection(7, TypeRace::Simple, false);
  EXPECT_EQ(refreshed.size(), 3u);
  const Items items = Collection().GetCreatureCollectionItems();
  ASSERT_EQ(items.size(), static_cast<size_t>(before + 3));
  EXPECT_EQ(Entries({items.back()}), (std::vector<Entry>{{7, TypeRace::Simple, true}}));

  PlayerData::DataAchievement->CreatureCollectionRefresh();
  EXPECT_EQ(refreshed.back(), before + 3);
}

// Start is not called, so there is no achievements wrapper to notify, and adding must still work.
TEST_F(CreatureCollectionTest, WorksBeforeTheAchievementsExist) {
  // The planets can open creatures while the player data is still being built.
  Items list;
  CreatureCollectionWrapper collection(list);
  collection.TryAddCreatureToCollection(1, TypeRace::Simple, true);
  EXPECT_EQ(list.size(), 1u);
}

// After Dispose the wrapper has let go of the list: changes do nothing and queries answer zero,
// null or false, while the owner's entries stay untouched.
TEST(CreatureCollectionWrapper, ADisposedCollectionReadsEmptyAndLeavesTheListAlone) {
  Items list = List({{1, TypeRace::Simple, true}, {2, TypeRace::Simple, false}});
  CreatureCollectionWrapper collection(list);
  collection.Dispose();
  collection.TryAddCreatureToCollection(3, TypeRace::Simple, true);
  collection.ReplaceCreatureInCollection(1, TypeRace::Simple);
  EXPECT_EQ(collection.GetNumberOfCreaturesInColletion(), 0);
  EXPECT_TRUE(collection.GetCreatureCollectionItems().empty());
  EXPECT_EQ(collection.GetCollectionItem(1, TypeRace::Simple), nullptr);
  EXPECT_FALSE(collection.IsCreatureInCollection(2, TypeRace::Simple));
  EXPECT_THAT(Entries(list), ElementsAre(Entry{1, TypeRace::Simple, true}, Entry{2, TypeRace::Simple, false}));
}

}  // namespace
