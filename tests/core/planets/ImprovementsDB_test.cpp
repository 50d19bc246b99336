/*
 * Checks the improvements catalogue from two sides. One fixture puts a small table into the shared
 * ImprovementsDB::Current() and tries the lookups at their edges, along with
 * ImprovementDataItemWrapper, which joins a saved record to the catalogue's levels. The other
 * leaves the shipped table in place and holds its numbers to the rules its readers need, also
 * against the planets and the translations. Level numbers are indexes from 0 into a kind's
 * InfoLevels throughout.
 */
#include "core/planets/ImprovementsDB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/planets/ImprovementDataItemWrapper.h"
#include "engine/resources/Resources.h"
#include "core/planets/PlanetsDB.h"

namespace {

ImprovementLevelInfo Level(float value, int64_t price = 1, TypeMoney money = TypeMoney::Coin) {
  return {value, price, money};
}

// Swaps a small catalogue in for the shipped one while a test runs.
class SmallCatalogueTest : public ::testing::Test {
 protected:
  // The shipped table is copied in the initializer, before the body replaces it. The destructor
  // puts it back even after a failed assertion, so later tests see the real one.
  SmallCatalogueTest() : saved(ImprovementsDB::Current().AllImprovements) {
    // Magnet falls and repeats a value while MergeScale rises, so searches are tried in both
    // directions. Mutagen has an entry without levels, and StartCatLevel has no entry at all.
    ImprovementsDB::Current().AllImprovements = {
        {TypeImprovement::Magnet, {Level(30), Level(20), Level(20), Level(15), Level(10)}},
        {TypeImprovement::MergeScale, {Level(5), Level(10), Level(20)}},
        {TypeImprovement::Magnet, {Level(99)}},  // a later duplicate is never read
        {TypeImprovement::Mutagen, {}},
    };
  }
  ~SmallCatalogueTest() override { ImprovementsDB::Current().AllImprovements = saved; }
  const ImprovementsDB& db() const { return ImprovementsDB::Current(); }

 private:
  std::vector<ImprovementInfo> saved;
};

TEST_F(SmallCatalogueTest, LevelLookupsAnswerNullOutsideTheTable) {
  // Magnet's five levels make 0 to 4 valid, so 5 and -1 both give null. A kind with no levels and
  // a kind with no entry answer null in the same way.
  struct Case {
    TypeImprovement type;
    int level;
    float value;  // < 0: null expected
  } cases[] = {
      {TypeImprovement::Magnet, 0, 30},  {TypeImprovement::Magnet, 4, 10},        {TypeImprovement::Magnet, 5, -1},
      {TypeImprovement::Magnet, -1, -1}, {TypeImprovement::MergeScale, 2, 20},    {TypeImprovement::MergeScale, 3, -1},
      {TypeImprovement::Mutagen, 0, -1}, {TypeImprovement::StartCatLevel, 0, -1},
  };
  for (const Case& c : cases) {
    const ImprovementLevelInfo* info = db().GetImprovementLevelInfo(c.type, c.level);
    if (c.value < 0) {
      EXPECT_EQ(info, nullptr) << static_cast<int>(c.type) << " level " << c.level;
    } else {
      ASSERT_NE(info, nullptr) << static_cast<int>(c.type) << " level " << c.level;
      EXPECT_EQ(info->Value, c.value) << static_cast<int>(c.type) << " level " << c.level;
    }
  }
}

TEST_F(SmallCatalogueTest, MaxLevelIsTheLastIndex) {
  EXPECT_EQ(db().GetMaxLevel(TypeImprovement::Magnet), 4) << "5 levels, the first entry of the kind";
  EXPECT_EQ(db().GetMaxLevel(TypeImprovement::MergeScale), 2);
  // 0 and not -1 for an empty list. The same answer comes for a kind with a single level, so a max
  // level of 0 does not prove that level 0 exists.
  EXPECT_EQ(db().GetMaxLevel(TypeImprovement::Mutagen), 0) << "an entry without levels";
  EXPECT_EQ(db().GetMaxLevel(TypeImprovement::StartCatLevel), 0) << "no entry";
  EXPECT_EQ(db().GetMaxLevel(static_cast<int>(TypeImprovement::Magnet)), 4) << "by the saved id";
}

TEST_F(SmallCatalogueTest, FindLevelByValueTakesTheFirstLevelReachingIt) {
  // The search goes up from level 0 and stops at the first value not below the wanted one. With 5,
  // 10, 20, a wanted 10.5 passes 5 and 10 and stops at level 2. Magnet starts at 30, so 20 is
  // already reached at level 0. When no level reaches the value the answer is also 0, so a caller
  // can't tell that from a match at level 0.
  struct Case {
    TypeImprovement type;
    double value;
    int level;
  } cases[] = {
      {TypeImprovement::MergeScale, 10, 1}, {TypeImprovement::MergeScale, 10.5, 2},
      {TypeImprovement::MergeScale, -3, 0}, {TypeImprovement::MergeScale, 21, 0},  // above every level
      {TypeImprovement::Magnet, 20, 0},     {TypeImprovement::Magnet, 31, 0},
      {TypeImprovement::Mutagen, 1, 0},     {TypeImprovement::StartCatLevel, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(db().FindLevelByValue(c.type, c.value), c.level) << static_cast<int>(c.type) << " value " << c.value;
}

TEST_F(SmallCatalogueTest, ARecordAnswersItsLevelsAndClampsASavedLevelPastTheEnd) {
  auto record = std::make_shared<ImprovementData>(TypeImprovement::MergeScale);
  // The wrapper shares the record with the test, so levels set on the record below are seen by the
  // wrapper, and its corrections are seen here.
  ImprovementDataItemWrapper item(TypeImprovement::MergeScale, record);

  // Not bought yet: the first purchase is level 0 itself.
  EXPECT_EQ(item.GetLevelInfoToBuy()->Value, 5);
  item.SetAsBought();
  EXPECT_EQ(item.GetLevelInfoToBuy()->Value, 10) << "then the next level";
  EXPECT_FALSE(item.IsLastUpgrade());

  record->level = 2;
  EXPECT_EQ(item.GetCurrentLevelInfo()->Value, 20);
  // Null marks the end of the table, so a caller has to check before reading a price.
  EXPECT_EQ(item.GetNextLevelInfo(), nullptr);
  EXPECT_TRUE(item.IsLastUpgrade());
  EXPECT_EQ(item.GetLevelInfoToBuy(), nullptr) << "nothing left to buy";

  record->level = 7;  // the catalogue lost levels since this save
  // Asking for the current level also corrects the record: 7 becomes 2, the last index, and is
  // written back. This read therefore changes data that will be saved.
  EXPECT_EQ(item.GetCurrentLevelInfo()->Value, 20);
  EXPECT_EQ(record->level, 2);
  record->level = -4;  // damaged
  EXPECT_EQ(item.GetCurrentLevelInfo()->Value, 5);
  EXPECT_EQ(record->level, 0);

  ImprovementDataItemWrapper missing(TypeImprovement::StartCatLevel,
                                     std::make_shared<ImprovementData>(TypeImprovement::StartCatLevel));
  // With no catalogue entry there is no level to clamp to, so the answer is null. The kind counts
  // as fully upgraded.
  EXPECT_EQ(missing.GetCurrentLevelInfo(), nullptr);
  EXPECT_TRUE(missing.IsLastUpgrade());
}

// The shipped catalogue: the rules the readers of the levels rely on.
class ShippedCatalogueTest : public ::testing::Test {
 protected:
  const ImprovementInfo& Kind(TypeImprovement type) {
    const ImprovementInfo* info = ImprovementsDB::Current().GetImprovement(type);
    // Throwing fails just the running test with a message, where dereferencing null could end the
    // whole run.
    if (!info) throw std::logic_error("kind missing from the catalogue");
    return *info;
  }
};

TEST_F(ShippedCatalogueTest, EveryKindAPlanetSellsHasOneEntryWithLevels) {
  const ImprovementsDB& db = ImprovementsDB::Current();
  std::set<TypeImprovement> kinds;
  for (const ImprovementInfo& info : db.GetAllImprovements()) {
    // insert() reports false for a kind already seen. Lookups stop at the first entry, so the
    // levels of a second one would never be used.
    EXPECT_TRUE(kinds.insert(info.Type).second) << "kind " << static_cast<int>(info.Type) << " twice";
    EXPECT_FALSE(info.InfoLevels.empty()) << static_cast<int>(info.Type);
  }
  // Each kind a planet allows must be in the catalogue, or that planet would sell an upgrade with
  // no levels or prices.
  const PlanetsDB& planets = PlanetsDB::Current();
  for (int32_t id = 0; id < planets.GetNumberOfPlanets(); ++id)
    for (TypeImprovement type : planets.GetPlanetByID(id).AllowedUpgrades)
      EXPECT_TRUE(kinds.count(type)) << "planet " << id << " sells kind " << static_cast<int>(type);
}

TEST_F(ShippedCatalogueTest, CapsuleSpeedValueAgreesWithItsLevelAndNeverStopsTheTimer) {
  const auto& levels = Kind(TypeImprovement::CreatingCapsuleTime).InfoLevels;
  const PlanetsDB& planets = PlanetsDB::Current();
  for (std::size_t level = 0; level < levels.size(); ++level) {
    // The shop shows the interval from the value, the board's timer from the level number.
    EXPECT_EQ(levels[level].Value, 10.0f - static_cast<float>(level)) << level;
    for (int32_t id = 0; id < planets.GetNumberOfPlanets(); ++id) {
      const double duration = planets.GetPlanetByID(id).BubbleRechargeDuration;
      // Each level takes a tenth of the planet's duration off: level 9 leaves one tenth, and a
      // level 10 would leave nothing. Adding levels to this kind therefore breaks the timer rule.
      EXPECT_GT(duration * (10.0 - static_cast<double>(level)) / 10.0, 0) << "planet " << id << " level " << level;
    }
  }
}

TEST_F(ShippedCatalogueTest, CountdownsStayAboveZeroAndShortenLevelByLevel) {
  for (TypeImprovement type : {TypeImprovement::Magnet, TypeImprovement::AutoBurstBubble, TypeImprovement::Mutagen}) {
    const auto& levels = Kind(type).InfoLevels;
    for (std::size_t level = 0; level < levels.size(); ++level) {
      EXPECT_GE(levels[level].Value, 1.0f) << static_cast<int>(type) << " level " << level;
      if (level > 0) {
        // These values are waiting times, so a better level needs a smaller one. An equal value
        // would sell an upgrade that changes nothing.
        EXPECT_LT(levels[level].Value, levels[level - 1].Value) << static_cast<int>(type);
      }
    }
  }
}

TEST_F(ShippedCatalogueTest, NoMergeDiscountEmptiesTheSmallestTarget) {
  // The planet level's full target: the discount truncated to whole percent, applied in single precision.
  const int smallestTarget = 10;
  const auto& levels = Kind(TypeImprovement::MergeScale).InfoLevels;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const int percent = static_cast<int>(levels[level].Value);
    EXPECT_GT(percent, 0) << level;
    EXPECT_LT(percent, 100) << level;
    // The cast drops the fraction: a discount of 75 leaves 2.5 of 10, cut to 2, while 91 leaves
    // 0.9, cut to 0, a target with no merges in it.
    const int full = static_cast<int>((100.0f - static_cast<float>(percent)) / 100.0f * smallestTarget);
    EXPECT_GE(full, 1) << level;
    if (level > 0) {
      EXPECT_GT(levels[level].Value, levels[level - 1].Value) << level;
    }
  }
}

TEST_F(ShippedCatalogueTest, OtherValuesAreWholeWhereReadAsCounts) {
  // Steps of one half are exact in binary floating point, so equality holds without a tolerance:
  // level 3 gives 3.5.
  const auto& box = Kind(TypeImprovement::AutoCollectCoins).InfoLevels;
  for (std::size_t level = 0; level < box.size(); ++level)
    EXPECT_EQ(box[level].Value, 2.0f + 0.5f * static_cast<float>(level)) << "hours shown = hours kept, " << level;

  const auto& start = Kind(TypeImprovement::StartCatLevel).InfoLevels;
  for (std::size_t level = 0; level < start.size(); ++level) {
    const float value = start[level].Value;
    // A value equal to its own truncation is whole, so reading it as a count loses nothing.
    EXPECT_EQ(value, std::trunc(value)) << level;
    EXPECT_GE(value, 1.0f) << "level 0 already gives more than creature 0";
    EXPECT_LE(value, 6.0f) << level;
    if (level > 0) {
      EXPECT_GT(value, start[level - 1].Value) << level;
    }
  }

  for (TypeImprovement type :
       {TypeImprovement::CapsuleRegion2, TypeImprovement::CapsuleRegion3, TypeImprovement::CapsuleRegion4}) {
    const auto& levels = Kind(type).InfoLevels;
    for (std::size_t level = 0; level < levels.size(); ++level) {
      EXPECT_EQ(levels[level].Value, std::trunc(levels[level].Value)) << static_cast<int>(type) << " " << level;
      EXPECT_GE(levels[level].Value, 1.0f) << "a region refill of no bubbles, " << static_cast<int>(type);
      if (level > 0) {
        EXPECT_GT(levels[level].Value, levels[level - 1].Value) << static_cast<int>(type);
      }
    }
  }
}

TEST_F(ShippedCatalogueTest, EveryLevelThatCanBeBoughtHasAPositivePrice) {
  for (const ImprovementInfo& info : ImprovementsDB::Current().GetAllImprovements()) {
    // Starts again for each kind and is moved only by coin prices. With 100 coins, 5 diamonds and
    // 200 coins in a row, the 200 is compared with the 100.
    int64_t lastCoins = 0;
    for (std::size_t level = 0; level < info.InfoLevels.size(); ++level) {
      const ImprovementLevelInfo& price = info.InfoLevels[level];
      EXPECT_TRUE(price.TypeMoney == TypeMoney::Coin || price.TypeMoney == TypeMoney::Diamond)
          << static_cast<int>(info.Type) << " level " << level;
      // The capsule speed owns level 0 from the start: it is never sold.
      if (info.Type == TypeImprovement::CreatingCapsuleTime && level == 0) continue;
      // A price of 0 would give the level away.
      EXPECT_GT(price.Price, 0) << static_cast<int>(info.Type) << " level " << level;
      if (price.TypeMoney == TypeMoney::Coin) {
        EXPECT_GT(price.Price, lastCoins) << "coin prices rise, " << static_cast<int>(info.Type) << " " << level;
        lastCoins = price.Price;
      }
    }
  }
}

TEST_F(ShippedCatalogueTest, EveryKindHasItsShopTextsInBothLanguages) {
  const auto table = engine::Resources::load_text("translations");
  ASSERT_TRUE(table);
  std::set<std::string> keys;
  std::istringstream lines(*table);
  for (std::string line; std::getline(lines, line);) {
    const auto first = line.find('\t');
    // With no first tab this becomes npos as well, so the one check below rejects lines with too
    // few columns. A line that ends right at its second tab is rejected too, as its last text is
    // empty.
    const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
    // Key, English and a Russian text that is not empty.
    if (second != std::string::npos && second > first + 1 && second + 1 < line.size())
      keys.insert(line.substr(0, first));
  }
  // The names are joined with the suffixes to make the keys, as in "Magnet_Before", so a new kind
  // needs a name here and three rows in the table.
  const char* names[] = {
      "CreatingCapsuleTime", "AutoCollectCoins", "StartCatLevel",  "MergeScale",     "Magnet",
      "AutoBurstBubble",     "Mutagen",          "CapsuleRegion2", "CapsuleRegion3", "CapsuleRegion4"};
  for (const char* name : names)
    for (const char* suffix : {"_Name", "_Before", "_After"})
      EXPECT_TRUE(keys.count(std::string(name) + suffix)) << name << suffix;
  // The capsule speed also has texts for these four races, with the race at the end of the key, as
  // in "CreatingCapsuleTime_Name_Bugs".
  for (const char* race : {"Bugs", "Merfolk", "Dragons", "Avians"})
    for (const char* form : {"_Name_", "_Before_", "_After_"})
      EXPECT_TRUE(keys.count(std::string("CreatingCapsuleTime") + form + race)) << form << race;
  // These two keys belong to no single kind, so the loops above do not reach them.
  EXPECT_TRUE(keys.count("notBought"));
  EXPECT_TRUE(keys.count("level"));
}

}  // namespace
