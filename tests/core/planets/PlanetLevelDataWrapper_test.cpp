/*
 * Covers planet levelling: how targets grow, how merges fill them, and how a filled target turns
 * into a reward that must be taken before the next level starts. The stored target is the
 * undiscounted one; the merge scale improvement lowers it when progress is measured. AddMerge and
 * Refresh can put the reward into its waiting state, and GetReward then raises the level, carries
 * surplus merges over and computes the next target. Tests build a wrapper over a shared record, so
 * they can check both the getters and the saved values.
 */
#include "core/planets/PlanetLevelDataWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/planets/ImprovementsDB.h"
#include "core/planets/PlanetProgressDataWrapper.h"

namespace {

// A planet's progress with a merge scale whose levels lower the target by 10 %, 20 % and 25.9 %.
class PlanetLevelDataWrapperTest : public ::testing::Test {
 protected:
  PlanetLevelDataWrapperTest() {
    ImprovementsDB& db = ImprovementsDB::Current();
    savedCatalogue = db.AllImprovements;
    db.AllImprovements = {ImprovementInfo{TypeImprovement::MergeScale, {{10}, {20}, {25.9f}}}};
  }
  ~PlanetLevelDataWrapperTest() override { ImprovementsDB::Current().AllImprovements = savedCatalogue; }

  // The fixture keeps a share of the record so that tests can inspect what the wrapper saved.
  // Another call puts a new record there, while a wrapper made earlier keeps working on its own.
  std::unique_ptr<PlanetLevelDataWrapper> Make(int level, int target, int merges) {
    record = std::make_shared<PlanetLevelData>();
    record->Level = level;
    record->Target = target;
    record->NumberOfMerges = merges;
    return std::make_unique<PlanetLevelDataWrapper>(record, progress);
  }
  // Level 1 selects 20 percent, so in the tests below a target of 10 is filled by 8 merges.
  void BuyMergeScale(int level) {
    ImprovementDataItemWrapper* scale =
        progress.PlanetImprovementsData->GetImprovementData(TypeImprovement::MergeScale);
    scale->SetAsBought();
    scale->HardSetLevel(level);
  }

  std::vector<ImprovementInfo> savedCatalogue;
  // Must be declared before progress, which is built from it: members are initialised in the order
  // of declaration.
  PlanetProgressData progressRecord;
  PlanetProgressDataWrapper progress{progressRecord, 0};
  std::shared_ptr<PlanetLevelData> record;
};

TEST_F(PlanetLevelDataWrapperTest, TheLadderAddsByTheNewLevel) {
  struct Case {
    int level;
    int addition;
  };
  // Pairs such as 74 and 75, 149 and 150 or 749 and 750 sit on both sides of a step, so a boundary
  // shifted by one level shows up. The previous target stays at 100, which makes the difference
  // the addition itself.
  const Case cases[] = {{2, 7},     {5, 7},     {6, 8},     {7, 7},     {11, 8},    {56, 8},    {60, 7},
                        {61, 15},   {62, 14},   {66, 15},   {70, 14},   {71, 26},   {72, 25},   {73, 25},
                        {74, 18},   {75, 5},    {149, 5},   {150, 11},  {250, 11},  {251, 20},  {350, 20},
                        {351, 31},  {449, 31},  {450, 40},  {500, 40},  {501, 102}, {549, 102}, {550, 204},
                        {599, 204}, {600, 306}, {700, 510}, {749, 510}, {750, 612}, {751, 612}, {5000, 612}};
  auto level = Make(1, 10, 0);
  for (const auto& c : cases) EXPECT_EQ(level->GetTargetByLevel(c.level, 100), 100 + c.addition) << c.level;
}

TEST_F(PlanetLevelDataWrapperTest, TargetsFromLevelOneRunUpTheLadder) {
  auto level = Make(1, 10, 0);
  std::vector<int> targets{10};  // index = level - 1
  // Each target is built on the one before, so an error at any level carries through to all later
  // ones. From level 75, at 677, levels 76 to 149 add 74 times 5, giving 1047, and level 150 adds
  // 11, giving 1058.
  for (int l = 2; l <= 150; ++l) targets.push_back(level->GetTargetByLevel(l, targets.back()));
  EXPECT_EQ(std::vector<int>(targets.begin(), targets.begin() + 7), (std::vector<int>{10, 17, 24, 31, 38, 46, 53}));
  struct Case {
    int level;
    int target;
  };
  for (const Case& c : {Case{60, 434}, Case{61, 449}, Case{74, 672}, Case{75, 677}, Case{150, 1058}})
    EXPECT_EQ(targets[static_cast<std::size_t>(c.level - 1)], c.target) << c.level;
}

TEST_F(PlanetLevelDataWrapperTest, TheMergeScaleDiscountIsTruncatedInSinglePrecision) {
  struct Case {
    int scaleLevel;  // -1: not bought
    int target;
    int percent;
    int fullTarget;
  };
  const Case cases[] = {
      {-1, 10, 0, 10}, {0, 10, 10, 9}, {1, 10, 20, 8}, {2, 10, 25, 7},  // 25.9 % counts as 25: 7.5 -> 7
      {0, 17, 10, 15},                                                  // 15.3
      {1, 46, 20, 36},                                                  // 36.8
      {3, 10, 0, 10},                                                   // a level the catalogue lacks gives no discount
  };
  for (const auto& c : cases) {
    // A new progress record for each row keeps a scale bought in one row from discounting the
    // next.
    PlanetProgressData freshRecord;
    PlanetProgressDataWrapper fresh(freshRecord, 0);
    // At -1 the scale is not even requested, so the row covers a planet without a record for it.
    if (c.scaleLevel >= 0) {
      auto* scale = fresh.PlanetImprovementsData->GetImprovementData(TypeImprovement::MergeScale);
      scale->SetAsBought();
      scale->HardSetLevel(c.scaleLevel);
    }
    auto data = std::make_shared<PlanetLevelData>();
    data->Target = c.target;
    PlanetLevelDataWrapper level(data, fresh);
    EXPECT_EQ(level.GetDecreasePercent(), c.percent) << c.scaleLevel << " " << c.target;
    EXPECT_EQ(level.GetFullTarget(), c.fullTarget) << c.scaleLevel << " " << c.target;
  }
}

TEST_F(PlanetLevelDataWrapperTest, MergesFillTheDiscountedTargetAndKeepCountingWhileTheRewardWaits) {
  BuyMergeScale(1);
  auto level = Make(1, 10, 6);
  int changes = 0;
  level->ProgresChangeEvent.add([&] { ++changes; });

  // The seventh merge gives 7 / 8 = 0.875. As long as no reward waits, a merge raises the progress
  // event twice, even when it does not fill the target.
  level->AddMerge();
  EXPECT_FLOAT_EQ(level->GetProgress(), 0.875f);
  EXPECT_TRUE(level->IsRewardGotten());
  EXPECT_EQ(changes, 2);

  changes = 0;
  level->AddMerge();  // the 8th of 8
  EXPECT_FALSE(level->IsRewardGotten());
  EXPECT_EQ(changes, 2) << "the merge that fills the target announces the waiting reward too";
  EXPECT_FLOAT_EQ(level->GetProgress(), 1.0f);

  changes = 0;
  level->AddMerge();
  EXPECT_EQ(level->GetMerges(), 9);
  EXPECT_EQ(changes, 1) << "while a reward waits a merge only counts";
  EXPECT_FLOAT_EQ(level->GetProgress(), 1.0f) << "clamped";
  EXPECT_EQ(level->GetLevel(), 1);
}

TEST_F(PlanetLevelDataWrapperTest, TakingTheRewardCarriesTheSurplusMerges) {
  BuyMergeScale(1);
  // No merge is added here: 9 merges against a discounted target of 8 put the reward into its
  // waiting state during construction.
  auto level = Make(1, 10, 9);
  EXPECT_FALSE(level->IsRewardGotten()) << "a planet saved with a full target starts with its reward waiting";
  std::vector<std::string> events;
  level->LevelUpEvent.add([&](int newLevel) { events.push_back("level " + std::to_string(newLevel)); });
  level->ProgresChangeEvent.add([&] { events.push_back("progress"); });

  // The merges spent are the discounted 8, leaving 9 - 8 = 1, but the next target grows from the
  // undiscounted one: 10 + 7 = 17. Level-up listeners run before progress listeners, which matters
  // to code that listens to both.
  level->GetReward();
  EXPECT_EQ(level->GetLevel(), 2);
  EXPECT_EQ(level->GetMerges(), 1);
  EXPECT_EQ(level->GetTarget(), 17);
  EXPECT_TRUE(level->IsRewardGotten());
  EXPECT_EQ(events, (std::vector<std::string>{"level 2", "progress"}));
  EXPECT_EQ(record->Level, 2) << "the saved record changes in place";
}

TEST_F(PlanetLevelDataWrapperTest, CarriedMergesCanFillTheNextTargetAtOnce) {
  // No scale is bought, so the full 10 is spent and 27 - 10 = 17 merges remain. That exactly fills
  // the new target of 17, and the next reward waits without another merge. Taking it leaves 0
  // merges and a target of 17 + 7 = 24.
  auto level = Make(1, 10, 27);
  level->GetReward();
  EXPECT_EQ(level->GetLevel(), 2);
  EXPECT_EQ(level->GetMerges(), 17);
  EXPECT_EQ(level->GetTarget(), 17);
  EXPECT_FALSE(level->IsRewardGotten());
  level->GetReward();
  EXPECT_EQ(level->GetMerges(), 0);
  EXPECT_EQ(level->GetTarget(), 24);
  EXPECT_TRUE(level->IsRewardGotten());
}

TEST_F(PlanetLevelDataWrapperTest, RefreshAfterBuyingTheScaleMakesTheRewardWait) {
  auto level = Make(1, 10, 8);
  EXPECT_TRUE(level->IsRewardGotten());
  int changes = 0;
  level->ProgresChangeEvent.add([&] { ++changes; });
  BuyMergeScale(1);
  // With the discount the 8 merges already made fill the target of 8, so Refresh alone has to
  // bring up the reward. Purchase and refresh together raise one progress event.
  level->Refresh();
  EXPECT_FALSE(level->IsRewardGotten());
  EXPECT_EQ(changes, 1);

  // Losing the discount never takes a waiting reward back.
  progress.PlanetImprovementsData->GetImprovementData(TypeImprovement::MergeScale)->GetData().IsBoughtForUsing = false;
  level->Refresh();
  EXPECT_FALSE(level->IsRewardGotten());
}

TEST_F(PlanetLevelDataWrapperTest, LevelBonusAndEventHousekeeping) {
  struct Case {
    int level;
    float factor;
  };
  // The factor rises by 0.1 for every ten levels between these samples: level 21 lies 20 above
  // level 1 and gives 1.2, level 101 lies 100 above and gives 2.0.
  for (const Case& c : {Case{1, 1.0f}, Case{11, 1.1f}, Case{21, 1.2f}, Case{101, 2.0f}})
    EXPECT_EQ(Make(c.level, 10, 0)->GetPlanetLevelBonusMultiply(), c.factor) << c.level;

  auto level = Make(1, 10, 0);
  int levelUps = 0, changes = 0;
  level->LevelUpEvent.add([&](int) { ++levelUps; });
  level->ProgresChangeEvent.add([&] { ++changes; });
  level->Unsubscribe();
  // The events are fired by hand, so the counters show only which listeners are still attached.
  // Unsubscribe keeps the progress listeners; Dispose drops them too.
  level->LevelUpEvent.invoke(2);
  level->ProgresChangeEvent.invoke();
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(changes, 1) << "only the level-up listeners go";
  level->Dispose();
  level->ProgresChangeEvent.invoke();
  EXPECT_EQ(changes, 1);
}

TEST_F(PlanetLevelDataWrapperTest, AMissingRecordStartsAtLevelOne) {
  // A null record is accepted, and the wrapper then works with a fresh level whose target of 10 is
  // the start of the ladder.
  PlanetLevelDataWrapper level(nullptr, progress);
  EXPECT_EQ(level.GetLevel(), 1);
  EXPECT_EQ(level.GetTarget(), 10);
  EXPECT_EQ(level.GetMerges(), 0);
  EXPECT_TRUE(level.IsRewardGotten());
}

}  // namespace
