/*
 * Exercises the per-planet list of improvement records and the wrapper around a single record. The
 * list wrapper finds a record by kind, or appends a new one to the caller's list, and hands out an
 * item wrapper that changes the saved record in place. The last test compares record levels with
 * the catalogue, which is global and is therefore swapped and restored within that test.
 */
#include "core/planets/PlanetImprovementsDataWrapper.h"

#include <gtest/gtest.h>

#include "core/planets/ImprovementsDB.h"

namespace {

TEST(PlanetImprovementsDataWrapperTest, RecordsAreMadeOnDemandOncePerKind) {
  std::vector<std::shared_ptr<ImprovementData>> list;
  PlanetImprovementsDataWrapper improvements(list);
  // This lookup only reports what already exists, so it returns null until GetImprovementData has
  // made the record. After that both return the same pointer.
  EXPECT_EQ(improvements.GetImprovementDataFromCash(TypeImprovement::Magnet), nullptr);
  ImprovementDataItemWrapper* magnet = improvements.GetImprovementData(TypeImprovement::Magnet);
  EXPECT_EQ(improvements.GetImprovementData(TypeImprovement::Magnet), magnet);
  EXPECT_EQ(improvements.GetImprovementDataFromCash(TypeImprovement::Magnet), magnet);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->id, static_cast<int>(TypeImprovement::Magnet));
  EXPECT_EQ(list[0]->level, 0);
  EXPECT_TRUE(list[0]->IsActive);
  EXPECT_FALSE(list[0]->IsBoughtForUsing);
}

TEST(PlanetImprovementsDataWrapperTest, CapsuleSpeedIsAlwaysOwnedAndSavedRecordsAreReused) {
  std::vector<std::shared_ptr<ImprovementData>> list;
  auto saved = std::make_shared<ImprovementData>(TypeImprovement::CreatingCapsuleTime);
  saved->level = 3;
  list.push_back(saved);
  // With two records of one kind the first wins, so level 3 is read rather than the duplicate's 0.
  // The duplicate is left in the list, which keeps its size of 2.
  list.push_back(std::make_shared<ImprovementData>(TypeImprovement::CreatingCapsuleTime));  // a later duplicate
  PlanetImprovementsDataWrapper improvements(list);
  ImprovementDataItemWrapper* speed = improvements.GetImprovementData(TypeImprovement::CreatingCapsuleTime);
  EXPECT_EQ(speed->Level(), 3) << "the first saved record";
  EXPECT_TRUE(saved->IsBoughtForUsing);
  EXPECT_EQ(list.size(), 2u);

  std::vector<std::shared_ptr<ImprovementData>> fresh;
  PlanetImprovementsDataWrapper never(fresh);
  never.GetImprovementData(TypeImprovement::CreatingCapsuleTime);
  EXPECT_TRUE(fresh.at(0)->IsBoughtForUsing) << "also where it was never bought";
}

TEST(PlanetImprovementsDataWrapperTest, ItemOperationsChangeTheRecord) {
  auto record = std::make_shared<ImprovementData>(TypeImprovement::Mutagen);
  ImprovementDataItemWrapper item(TypeImprovement::Mutagen, record);
  item.HardSetLevel(2);
  // AddLevel returns the level before the increase: 2 comes back while the record moves to 3.
  EXPECT_EQ(item.AddLevel(), 2);
  EXPECT_EQ(record->level, 3);
  item.SetIsAccessible(true);
  item.AddMerge();
  item.AddMerge();
  // Two conditions must hold together: the accessible flag and at least three merges. Clearing the
  // flag afterwards turns the answer false again although the merges remain.
  EXPECT_FALSE(item.IsAccessibleAndEnoughtMerges()) << "2 merges";
  item.AddMerge();
  EXPECT_TRUE(item.IsAccessibleAndEnoughtMerges());
  item.SetIsAccessible(false);
  EXPECT_FALSE(item.IsAccessibleAndEnoughtMerges());
  // IsActive is cleared first because new records start active; otherwise the check could not show
  // that buying switches it on.
  record->IsActive = false;
  item.SetAsBought();
  EXPECT_TRUE(record->WasTheFirstPurchase && record->IsBoughtForUsing && record->IsActive);
  item.ResetLevel();
  EXPECT_EQ(item.Level(), 0);
}

TEST(PlanetImprovementsDataWrapperTest, OnlyRecordsAtTheirCatalogueMaximumCount) {
  ImprovementsDB& db = ImprovementsDB::Current();
  const auto saved = db.AllImprovements;
  // Maximum level = last index: 2 for Magnet, 1 for Mutagen.
  db.AllImprovements = {ImprovementInfo{TypeImprovement::Magnet, {{}, {}, {}}},
                        ImprovementInfo{TypeImprovement::Mutagen, {{}, {}}}};
  std::vector<std::shared_ptr<ImprovementData>> list;
  auto add = [&](TypeImprovement kind, int level) {
    list.push_back(std::make_shared<ImprovementData>(kind));
    list.back()->level = level;
  };
  add(TypeImprovement::Magnet, 2);         // at its maximum
  add(TypeImprovement::Mutagen, 0);        // below
  add(TypeImprovement::MergeScale, 0);     // not in the catalogue: its maximum is 0
  add(TypeImprovement::StartCatLevel, 3);  // not in the catalogue either
  PlanetImprovementsDataWrapper improvements(list);
  // Magnet is at 2 of 2, MergeScale at 0 of 0 and StartCatLevel at 3 of 0, so a level above the
  // maximum counts as well. Mutagen, at 0 of 1, is the one left out.
  EXPECT_EQ(improvements.NumberOfImprovementsThatHaveMaxLevel(), 3);
  // The level is changed behind the existing wrapper, so the count must read the shared records at
  // call time.
  list[1]->level = 1;
  EXPECT_EQ(improvements.NumberOfImprovementsThatHaveMaxLevel(), 4);
  db.AllImprovements = saved;
}

}  // namespace
