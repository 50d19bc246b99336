/*
 * Checks how a planet's five capsule regions spend, recharge and cap their bubbles, working on
 * small save records and a clock set by hand. The fixture installs a cut-down improvement
 * catalogue and two planets in global state, so capacities come from known lists and test order
 * does not matter. A typical test writes a slot's counters directly, calls one wrapper method,
 * then reads the same slot back through the getters. Capacity is looked up through a planet's
 * improvement level, while the refill moment is the slot's last activation time plus its charge
 * time.
 */
#include "core/planets/PlanetCapsulesDataWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/planets/ImprovementsDB.h"

namespace {

// Two owned planets (list indexes 0 and 1) and a clock set by hand. Region 1's bubble capacity is 3, 4 or 5.7
// bubbles at the levels 0 to 2 of CapsuleRegion2; region 2's is 6 at level 0.
class PlanetCapsulesDataWrapperTest : public gametest::GameTest {
 protected:
  // The catalogue is a shared singleton, so it is copied before being replaced and put back in the
  // destructor; otherwise later tests in the same process would see only these two kinds. The
  // clock is initialised before SetNow uses it, and the planets exist before one is made current.
  PlanetCapsulesDataWrapperTest() {
    ImprovementsDB& db = ImprovementsDB::Current();
    savedCatalogue = db.AllImprovements;
    db.AllImprovements = {ImprovementInfo{TypeImprovement::CapsuleRegion2, {{3}, {4}, {5.7f}}},
                          ImprovementInfo{TypeImprovement::CapsuleRegion3, {{6}}}};
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
    SetNow(100000);
    PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress);
    PlayerData::DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(planetsRecord);
    PlayerData::DataPlanets->CreatePlanet(0);
    PlayerData::DataPlanets->CreatePlanet(1);
    PlayerData::DataPlanets->SetCurrentPlanet(0);
  }
  ~PlanetCapsulesDataWrapperTest() override { ImprovementsDB::Current().AllImprovements = savedCatalogue; }

  static void SetNow(double now) { TimeController::Instance().HardSetSyncTime(now); }
  static PlanetItemWrapper& Planet(int index) { return *PlayerData::DataPlanets->GetPlanetByIndex(index); }
  static PlanetCapsulesDataWrapper& Capsules(int index) { return *Planet(index).PlanetCapsuleData; }
  // GetImprovementData makes a missing record on demand, so this also works on a planet that has
  // never bought the improvement. The level is an index into the catalogue list: level 2 of
  // CapsuleRegion2 selects 5.7.
  static void SetCapacityLevel(int planetIndex, TypeImprovement kind, int level) {
    Planet(planetIndex).PlanetProgressData->PlanetImprovementsData->GetImprovementData(kind)->HardSetLevel(level);
  }
  // Every capsule gets its own position object, so two capsules with the same index can still be
  // told apart through their coordinates.
  static CapsuleItem Capsule(int index) { return CapsuleItem{index, std::make_shared<MyVector3>()}; }

  std::vector<ImprovementInfo> savedCatalogue;
  PlayerTimersData timers;
  PlayerProgressData progress;
  PlayerPlanetsData planetsRecord;
};

TEST_F(PlanetCapsulesDataWrapperTest, ChargeTimesOfRegionsOneToThreeAreForcedWhateverTheSaveHolds) {
  PlanetCapsuleData record;
  // Slots 0 and 4 hold values that must survive; 100, 200 and 300 in slots 1 to 3 must be
  // replaced.
  const double saved[] = {500, 100, 200, 300, 600};
  for (int i = 0; i < 5; ++i) record.RegionData[static_cast<std::size_t>(i)]->ChargeTime = saved[i];
  PlanetCapsulesDataWrapper wrapper(record);
  const double expected[] = {500, 14400, 43200, 86400, 600};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(wrapper.GetRechargeTime(i), expected[i]) << i;
  EXPECT_EQ(record.RegionData[2]->ChargeTime, 43200) << "written into the save";
}

TEST_F(PlanetCapsulesDataWrapperTest, AShortOrHoledSaveGetsAllFiveSlots) {
  PlanetCapsuleData record;
  // Two kinds of damage at once: slots 2 to 4 do not exist and slot 1 is a null entry. The
  // constructor has to repair both before it can write the forced charge times, since slots 1 to 3
  // are the ones it writes to.
  record.RegionData.resize(2);
  record.RegionData[1] = nullptr;
  PlanetCapsulesDataWrapper wrapper(record);
  ASSERT_EQ(record.RegionData.size(), 5u);
  for (int i = 0; i < 5; ++i) ASSERT_NE(wrapper.GetRegionData(i), nullptr) << i;
  EXPECT_EQ(wrapper.GetRechargeTime(3), 86400);
  EXPECT_EQ(wrapper.GetRechargeTime(4), 14400) << "a fresh slot's charge time";
  EXPECT_TRUE(wrapper.GetRegionData(4)->IsFirstBubble);
}

TEST_F(PlanetCapsulesDataWrapperTest, OutOfRangeRegionsAnswerNullOrAreRefused) {
  PlanetCapsulesDataWrapper& capsules = Capsules(0);
  // The valid indexes are 0 to 4, so -1 and 5 are the nearest misses on both sides. GetRegionData
  // is the form that may be asked about an unknown index; the other two throw.
  for (int index : {-1, 5, 100}) {
    EXPECT_EQ(capsules.GetRegionData(index), nullptr) << index;
    EXPECT_THROW(capsules.GetCountCapsules(index), std::logic_error) << index;
    EXPECT_THROW(capsules.AddNewCapsule(index, Capsule(1)), std::logic_error) << index;
  }
  // Both getters reach the same object, so a change made through the reference is visible through
  // the pointer.
  EXPECT_EQ(capsules.GetRegionData(2), &capsules.GetCapsulesRegionData(2));
}

TEST_F(PlanetCapsulesDataWrapperTest, OnlyTheLastBubbleStartsTheRecharge) {
  PlanetCapsulesDataWrapper& capsules = Capsules(0);
  PlanetCapsuleRegionData& slot = capsules.GetCapsulesRegionData(1);
  slot.BubblesCount = 2;
  // The value 5 is a marker: it would be overwritten if the first of the two capsules already
  // stamped the activation time.
  slot.LastActivationTime = 5;

  capsules.AddNewCapsule(1, Capsule(7));
  EXPECT_EQ(capsules.GetBubblesLeft(1), 1);
  EXPECT_EQ(slot.LastActivationTime, 5);
  EXPECT_TRUE(capsules.IsBubblingActive(1));

  // Moving the clock by 50 makes the stamp differ from the fixture's start time, which proves that
  // it is taken when the last bubble is spent. The refill is then due at 100050 + 14400 = 114450.
  SetNow(100050);
  capsules.AddNewCapsule(1, Capsule(8));
  EXPECT_EQ(capsules.GetBubblesLeft(1), 0);
  EXPECT_EQ(slot.LastActivationTime, 100050);
  EXPECT_FALSE(capsules.IsBubblingActive(1));
  EXPECT_EQ(capsules.GetRechargeTimestamp(1), 100050 + 14400);
  EXPECT_EQ(capsules.GetCountCapsules(1), 2);
  EXPECT_EQ(capsules.GetCountCapsules(2), 0) << "each slot keeps its own capsules";
}

TEST_F(PlanetCapsulesDataWrapperTest, CapsulesAreFoundByIndexAndRemovedWithTheirDuplicates) {
  PlanetCapsulesDataWrapper& capsules = Capsules(0);
  auto& list = capsules.GetCapsules(2);
  list = {Capsule(3), Capsule(4), Capsule(3)};
  // The x values tell the two capsules with index 3 apart, so the test can see which one a search
  // returns.
  list[0].Position->x = 1;
  list[2].Position->x = 2;

  CapsuleItem first = capsules.GetCapsule(2, 3);
  ASSERT_NE(first.Position, nullptr);
  EXPECT_EQ(first.Position->x, 1) << "the first match";
  EXPECT_EQ(capsules.GetCountCapsules(2), 3) << "without withRemove nothing goes";

  // A failed search returns a default item even with withRemove set. Its Index is 0, which could
  // also be a real index, so a null Position is the clearer sign that nothing was found.
  CapsuleItem missing = capsules.GetCapsule(2, 9, true);
  EXPECT_EQ(missing.Index, 0);
  EXPECT_EQ(missing.Position, nullptr);
  EXPECT_EQ(capsules.GetCountCapsules(2), 3);

  // Removal drops both capsules with index 3 but hands back only the first, so the count falls
  // from 3 to 1.
  EXPECT_EQ(capsules.GetCapsule(2, 3, true).Position->x, 1);
  ASSERT_EQ(capsules.GetCountCapsules(2), 1);
  EXPECT_EQ(capsules.GetCapsules(2)[0].Index, 4);
}

TEST_F(PlanetCapsulesDataWrapperTest, RechargeRefillsOnlyOnceTheChargeTimeHasStrictlyPassed) {
  PlanetCapsulesDataWrapper& capsules = Capsules(0);
  SetCapacityLevel(0, TypeImprovement::CapsuleRegion2, 1);
  PlanetCapsuleRegionData& slot = capsules.GetCapsulesRegionData(1);
  slot.LastActivationTime = 50000;
  // 50000 + 14400 = 64400, the first moment at which the charge time is used up but not yet
  // exceeded.
  const double refill = capsules.GetRechargeTimestamp(1);
  ASSERT_EQ(refill, 64400);

  struct Case {
    double now;
    int bubbles;
  };
  // The rows share one slot and run forward in time. It must still be empty after the first two,
  // so the 4 bubbles in the third come from a refill at 64401, and at exactly 64400 nothing
  // happens.
  for (const Case& c : {Case{refill - 1, 0}, Case{refill, 0}, Case{refill + 1, 4}}) {
    SetNow(c.now);
    capsules.RechargeBubbles(0, 1);
    EXPECT_EQ(capsules.GetBubblesLeft(1), c.bubbles) << c.now;
  }
  EXPECT_EQ(capsules.GetBubblesMax(1), 4);

  // A slot whose last bubble went long ago refills at every call, so a never-used slot is always full.
  slot.BubblesCount = 1;
  capsules.RechargeBubbles(0, 1);
  EXPECT_EQ(capsules.GetBubblesLeft(1), 4);
}

TEST_F(PlanetCapsulesDataWrapperTest, SkippingMovesTheRefillEarlier) {
  PlanetCapsulesDataWrapper& capsules = Capsules(0);
  capsules.GetCapsulesRegionData(1).LastActivationTime = 90000;
  const double before = capsules.GetRechargeTimestamp(1);
  // The refill moves from 104400 to 100800. The clock is then set to 100801, which is past the new
  // moment but well before the old one, so only the skip can explain the refill. The planet's
  // level is still 0, hence 3 bubbles.
  capsules.SkipRechargeTime(1, 3600);
  EXPECT_EQ(capsules.GetRechargeTimestamp(1), before - 3600);
  SetNow(before - 3600 + 1);
  capsules.RechargeBubbles(0, 1);
  EXPECT_EQ(capsules.GetBubblesLeft(1), 3);
}

TEST_F(PlanetCapsulesDataWrapperTest, ActivationReadsTheCapacityOfThePlanetAtThatListIndex) {
  // The two planets get different capacities, 3 and 5, so the result shows whose level was read.
  SetCapacityLevel(0, TypeImprovement::CapsuleRegion2, 0);
  SetCapacityLevel(1, TypeImprovement::CapsuleRegion2, 2);
  // The wrapper of planet 0 asked for planet 1's level: whatever planet the index names.
  Capsules(0).ActivateBubbling(1, 1);
  EXPECT_EQ(Capsules(0).GetBubblesLeft(1), 5) << "5.7 bubbles truncate to 5";
  EXPECT_EQ(Capsules(0).GetBubblesMax(1), 5);
  Capsules(1).ActivateBubbling(0, 2);
  EXPECT_EQ(Capsules(1).GetBubblesLeft(2), 6) << "region 2 reads CapsuleRegion3";
}

TEST_F(PlanetCapsulesDataWrapperTest, AMissingCatalogueLevelLeavesTheSlotAsItIs) {
  // The catalogue has levels 0 to 2 for this kind, so level 3 is one past the end.
  SetCapacityLevel(0, TypeImprovement::CapsuleRegion2, 3);
  PlanetCapsulesDataWrapper& capsules = Capsules(0);
  capsules.GetCapsulesRegionData(1).BubblesCount = 2;
  capsules.ActivateBubbling(0, 1);
  EXPECT_EQ(capsules.GetBubblesLeft(1), 2);
  capsules.ActivateBubbling(0, 3);  // CapsuleRegion4 is not in this catalogue
  EXPECT_EQ(capsules.GetBubblesLeft(3), 0);
  // One entry stems from the missing level and one from the missing kind. The count is taken
  // before the call with planet index 7, so it says nothing about logging for an unknown planet.
  EXPECT_EQ(log.with("Bubble capacity missing").size(), 2u);
  capsules.ActivateBubbling(7, 1);  // no planet at that index
  EXPECT_EQ(capsules.GetBubblesLeft(1), 2);
}

TEST_F(PlanetCapsulesDataWrapperTest, AddBubbleToMaxGrowsOnlyABubblingSlotUpToTheActivePlanetsCapacity) {
  struct Case {
    int bubbles;
    int max;
    int activeLevel;  // CapsuleRegion2 level of the active planet (list index 1)
    int expectedBubbles;
    int expectedMax;
  };
  const Case cases[] = {
      {0, 3, 1, 0, 3},  // not bubbling: nothing
      {3, 3, 1, 4, 4},  // 3 of a new maximum 4
      {4, 4, 1, 4, 4},  // already full
      {1, 3, 2, 2, 5},  // one more, the maximum jumps to 5
  };
  // Level 0 means a capacity of 3. If the wrapper read its own planet, the row with 3 of 3 bubbles
  // would stay full instead of growing to 4.
  SetCapacityLevel(0, TypeImprovement::CapsuleRegion2, 0);  // this wrapper's own planet: never read
  PlayerData::DataPlanets->SetCurrentPlanet(1);
  for (const auto& c : cases) {
    SetCapacityLevel(1, TypeImprovement::CapsuleRegion2, c.activeLevel);
    PlanetCapsuleRegionData& slot = Capsules(0).GetCapsulesRegionData(1);
    // Both counters are rewritten for every row, so no row depends on the one before. In the last
    // row one call adds a single bubble, 1 to 2, while the maximum goes straight to 5, the
    // truncated 5.7.
    slot.BubblesCount = c.bubbles;
    slot.MaxBubbleCount = c.max;
    Capsules(0).AddBubbleToMax(1);
    EXPECT_EQ(slot.BubblesCount, c.expectedBubbles) << c.bubbles << "/" << c.max;
    EXPECT_EQ(slot.MaxBubbleCount, c.expectedMax) << c.bubbles << "/" << c.max;
  }
}

}  // namespace
