/*
 * Checks the reverters that turn a save written under an experiment back into the ordinary form.
 * Each test builds a save, runs RevertersManager::Revert by name and compares the save in place.
 * Level reverters act only when the legacy flag record says the new system was in use, while two
 * others copy values back from the experiment's own model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ExperimentsTestSupport.h"
#include "core/planets/ImprovementsDB.h"
#include "services/ExperimentsSystem.h"
#include "services/experiments/reverters/LimitlessUpgradesReverter.h"
#include "services/experiments/reverters/RevertersManager.h"

namespace {

using namespace experimentstest;

// One improvement record: its kind, the level saved under the experiment and the level expected
// after a revert.
struct Levels {
  int id, before, after;
};

// A save with one planet holding an improvement per case, and the legacy flag record as asked.
class ReverterTest : public ExperimentsTest {
 protected:
  // Both planets get the same improvements in the order of the cases, so a revert that stopped
  // after the first planet would show. Kinds may repeat, and flags may be null for a save without
  // the record.
  std::shared_ptr<SaveData> SaveWith(const std::vector<Levels>& cases, std::shared_ptr<::ExperimentData> flags) {
    auto save = Save(3);
    save->ExperimentData = std::move(flags);
    for (int p = 0; p < 2; ++p) {
      auto planet = std::make_shared<PlanetItem>();
      planet->IdPlanet = p;
      for (const Levels& c : cases) {
        auto improvement = std::make_shared<ImprovementData>(c.id);
        improvement->level = c.before;
        planet->PlanetProgressData.Improvements.push_back(improvement);
      }
      save->PlanetsData.PlanetsList.push_back(planet);
    }
    return save;
  }
  // Pairs improvements with cases by index, so a reverter must keep their order. With reverted
  // false, the after values are ignored and the levels must equal those before.
  static void ExpectLevels(const SaveData& save, const std::vector<Levels>& cases, bool reverted) {
    for (const auto& planet : save.PlanetsData.PlanetsList)
      for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(planet->PlanetProgressData.Improvements[i]->level, reverted ? cases[i].after : cases[i].before)
            << "kind " << cases[i].id << " level " << cases[i].before << " on planet " << planet->IdPlanet;
  }
  static std::shared_ptr<::ExperimentData> Flags(bool usingNewSystem) {
    return std::make_shared<::ExperimentData>(::ExperimentData{usingNewSystem});
  }
};

TEST_F(ReverterTest, BubbleAndAutoCollectLevelsComeBackInSinglePrecisionHalvesToEven) {
  const std::vector<Levels> cases{
      {0, 250, 2}, {0, 350, 4}, {0, 149, 1}, {0, 0, 0}, {1, 100, 1}, {1, 134, 2}, {1, 33, 0}, {4, 350, 350}, {2, 3, 3},
  };
  auto save = SaveWith(cases, Flags(true));
  RevertersManager::Revert("ImprovementsBubbleAndAutoCollect", *save);
  ExpectLevels(*save, cases, true);
  EXPECT_EQ(save->ExperimentData, nullptr);
}

// A missing record and a record with the flag false must behave alike. The record ends up null in
// both cases, even though no level was changed.
TEST_F(ReverterTest, WithoutTheLegacyFlagEveryLevelStaysAndTheRecordGoes) {
  const std::vector<Levels> cases{{0, 250, 2}, {1, 100, 1}, {3, 40, 0}, {4, 500, 0}};
  for (const char* name : {"ImprovementsBubbleAndAutoCollect", "LimitlessUpgrades"}) {
    for (bool present : {false, true}) {
      SCOPED_TRACE(std::string(name) + (present ? " flag false" : " no record"));
      auto save = SaveWith(cases, present ? Flags(false) : nullptr);
      RevertersManager::Revert(name, *save);
      ExpectLevels(*save, cases, false);
      EXPECT_EQ(save->ExperimentData, nullptr);
    }
  }
}

// The expected values are worked out in float and only then widened, so the comparison is exact
// and double arithmetic inside the function could differ in the last digits. For kind 1, level 200
// gives (5400 + 1800) / 3600 = 2. Kinds without a formula give 0.
TEST_F(ReverterTest, FakeLevelValuesAreComputedInSinglePrecision) {
  struct Case {
    int type, level;
    float value;
  } cases[] = {
      {0, 100, 10.0f - 0.009f * 100.0f},
      {1, 200, (5400.0f + 1800.0f) / 3600.0f},
      {1, 1, 1827.0f / 3600.0f},
      {3, 7, 0.05f * 7.0f},
      {4, 1000, 15.0f - 13.0f},
      {5, 100, 13.0f - 1.15f},
      {2, 5, 0},
      {6, 5, 0},
      {9, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LimitlessUpgradesReverter::GetFakeLevelValue(c.type, c.level), static_cast<double>(c.value))
        << c.type << " " << c.level;
}

// The levels map through the catalogue's first level valued at least the fake value: catalogues of falling values
// land on their first level, StartCatLevel always does. Intended, odd as it is.
TEST_F(ReverterTest, LimitlessLevelsMapOntoTheFirstCatalogueLevelOfAtLeastTheirValue) {
  // A copy, because Current() gives access to the shared catalogue that is overwritten next. It is
  // put back right after the revert, before the checks.
  const auto shipped = ImprovementsDB::Current().AllImprovements;
  // Only the value matters to the mapping; the price of 1 coin is filler.
  auto level = [](float value) { return ImprovementLevelInfo{value, 1, TypeMoney::Coin}; };
  ImprovementsDB::Current().AllImprovements = {
      {TypeImprovement::CreatingCapsuleTime, {level(10), level(9), level(8)}},
      {TypeImprovement::AutoCollectCoins, {level(0.5f), level(1), level(2)}},
      {TypeImprovement::StartCatLevel, {level(1), level(2), level(3)}},
      {TypeImprovement::MergeScale, {level(0.1f), level(0.5f), level(1)}},
  };
  const std::vector<Levels> cases{
      {0, 200, 0},  // 8.2: the first level, valued 10
      {1, 40, 1},   // (1080 + 1800) / 3600 = 0.8
      {2, 4, 0},    // StartCatLevel: value 0, the first level
      {3, 10, 1},   // 0.5
      {3, 100, 0},  // 5: no level that high
      {6, 3, 0},    // a kind the catalogue lacks
  };
  auto save = SaveWith(cases, Flags(true));
  RevertersManager::Revert("LimitlessUpgrades", *save);
  ImprovementsDB::Current().AllImprovements = shipped;
  ExpectLevels(*save, cases, true);
  EXPECT_EQ(save->ExperimentData, nullptr);
}

// The model's count replaces the statistic and is not added to it: 40 becomes 7, not 47.
TEST_F(ReverterTest, BoostFlaskGivesTheQuickBuyStatisticItsCountBack) {
  ExperimentsSystem::GetExperimentData<BoostFlaskModel>("BoostFlask")->NumberOfBoughtDna = 7;
  auto save = Save(3);
  save->StatisticData.NumberOfQuickBuyingCreatures = 40;
  RevertersManager::Revert("BoostFlask", *save);
  EXPECT_EQ(save->StatisticData.NumberOfQuickBuyingCreatures, 7);
}

// The first planet's regions are rebuilt, not patched. The old bubble count of 9 in region 0 and
// the capsule in region 3 must both be gone, while the model's capsules and activation time land
// in region 0. The second capsule has no position, so the copy has to cope with null.
TEST_F(ReverterTest, NewBubbleAndShopPutsItsCapsulesBackIntoAFreshFirstRegion) {
  auto* model = ExperimentsSystem::GetExperimentData<NewBubbleAndShopModel>("NewBubbleAndShop");
  model->Capsules = {CapsuleItem{4, std::make_shared<MyVector3>(1.0f, 2.0f, 0.0f)}, CapsuleItem{2, nullptr}};
  model->LastActivationTime = 5000;
  auto save = SaveWith({}, nullptr);
  auto& old = save->PlanetsData.PlanetsList[0]->PlanetCapsuleData;
  old.RegionData[0]->BubblesCount = 9;
  old.RegionData[3]->Capsules.push_back(CapsuleItem{1, nullptr});
  // Taken as text before the revert, so any change to the second planet shows in the comparison at
  // the end.
  const std::string otherPlanet = engine::json::to_string(save->PlanetsData.PlanetsList[1]->PlanetCapsuleData);

  RevertersManager::Revert("NewBubbleAndShop", *save);

  const auto& regions = save->PlanetsData.PlanetsList[0]->PlanetCapsuleData.RegionData;
  ASSERT_EQ(regions.size(), 5u);
  ASSERT_EQ(regions[0]->Capsules.size(), 2u);
  EXPECT_EQ(regions[0]->Capsules[0].Index, 4);
  ASSERT_NE(regions[0]->Capsules[0].Position, nullptr);
  EXPECT_EQ(regions[0]->Capsules[0].Position->x, 1.0f);
  EXPECT_NE(regions[0]->Capsules[0].Position, model->Capsules[0].Position) << "the save has its own copy";
  EXPECT_EQ(regions[0]->Capsules[1].Index, 2);
  EXPECT_EQ(regions[0]->LastActivationTime, 5000);
  EXPECT_EQ(regions[0]->BubblesCount, 0);
  EXPECT_TRUE(regions[3]->Capsules.empty());
  EXPECT_EQ(engine::json::to_string(save->PlanetsData.PlanetsList[1]->PlanetCapsuleData), otherPlanet);
}

// Names are matched exactly, including case. Level 250 of kind 0 with the flag set would turn into
// 2 under a matching reverter, so the unchanged text shows that none ran.
TEST_F(ReverterTest, NamesWithoutAReverterChangeNothing) {
  auto save = SaveWith({{0, 250, 250}}, Flags(true));
  const std::string before = engine::json::to_string(*save);
  for (const char* name : {"Quests", "SpaceAndDiamond", "EpicMergeScale", "limitlessupgrades", ""})
    RevertersManager::Revert(name, *save);
  EXPECT_EQ(engine::json::to_string(*save), before);
}

}  // namespace
