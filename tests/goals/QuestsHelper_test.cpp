// Quest packs: their generation on the game's random source, the progress that counts, collecting and the wait
// after the sixth quest, the targets and rewards by level, and a saved model that does not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/experiments/ExperimentsState.h"
#include "core/time/TimeController.h"
#include "core/wrappers/QuestProgress.h"
#include "engine/services/Random.h"
#include "goals/QuestsHelper.h"

namespace {

// The time in seconds at which the clock is fixed. It lies far beyond the 10800 s of a wait, so a
// model whose timestamp is 0 has no wait running.
constexpr double kNow = 2'000'000;

// Fixture for the quest rules without any clicks: saves loaded, the clock fixed and the random
// source seeded, so each test starts from a known state. The tests write straight into the live
// model and then let QuestsHelper work on it.
class QuestsHelperTest : public gametest::GameTest {
 protected:
  QuestsHelperTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
    TimeController::Instance().HardSetSyncTime(kNow);
    // Seeded last, so that random draws made while the saves load cannot shift the packs the tests
    // see.
    engine::Random::instance().seed(41);
  }
  // A reference to the model the helper itself uses, not a copy: setting PackLevel here decides
  // the level of the next pack.
  static QuestsModel& Model() { return *QuestsHelper::Initialize(); }
  // Plain numbers in pack order, which gtest can compare and print.
  static std::vector<int> Types() {
    std::vector<int> types;
    for (const QuestData& quest : Model().CurrentPack) types.push_back(static_cast<int>(quest.Type));
    return types;
  }
  // The player earns `perSecond` coins a second: one creature on the board that earns it.
  static double SetIncome(double perSecond) {
    // Two creatures known: the highest one earns by another rule.
    CoinsPerSecond::SetSources({.CreatureCount = [] { return 2; },
                                .CreatureIncome = [perSecond](int, int id) { return id == 0 ? perSecond : 0; },
                                .IsMoneyBoosterActive = {},
                                .IsStrangeChestX2Active = {}});
    // Creatures already on the field are removed, so that the one added below is the whole income.
    auto& field = PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData;
    field.Cretures.clear();
    field.Cretures.push_back(std::make_shared<CreatureItem>(0, 0));
    // The total is a stored value; it has to be worked out again after the sources and the field
    // have changed.
    PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
    return static_cast<double>(PlayerData::DataResources->CoinsPerSecond());
  }
  // The pack's current quest done, as the game's actions would make it.
  static QuestData& FinishCurrent() {
    QuestData& quest = *QuestsHelper::GetCurrentQuest();
    quest.Progress = quest.N;
    return quest;
  }
};

TEST_F(QuestsHelperTest, ThePlayerIsEnrolledAndANewModelsFirstPackCountsAtOnce) {
  ASSERT_TRUE(QuestsHelper::IsExperimentActive());
  // Timestamp 0 stands for no wait: 10800 s after 0 is long past at 2,000,000, so the time left is
  // negative and the pack counts at once.
  EXPECT_EQ(Model().LastUpdateTimestamp, 0);
  EXPECT_LT(QuestsHelper::GetTimeLeft(), 0);
  ASSERT_NE(QuestsHelper::GetCurrentQuest(), nullptr);
  EXPECT_EQ(Model().CurrentPack.size(), 6u);
  EXPECT_EQ(Model().PackLevel, 0);
}

TEST_F(QuestsHelperTest, TheFirstRunClimbsTheLevelsWithEveryTypeOfItsPoolOnceThenLevelsAreRandom) {
  struct Case {
    bool missionStarted;
    bool firstRunDone;
    // The types allowed in a pack. Type 5 appears only in the first run, and type 6 only once a
    // mission was started, so the smallest pool has five types and the largest seven.
    std::set<int> pool;
  };
  const std::vector<Case> cases = {
      {false, false, {0, 1, 2, 3, 4, 5}},
      {true, false, {0, 1, 2, 3, 4, 5, 6}},
      {false, true, {0, 1, 2, 3, 4}},
      {true, true, {0, 1, 2, 3, 4, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << c.missionStarted << ", first run done " << c.firstRunDone);
    PlayerData::DataProgress->GetData().HasStartedFistMission = c.missionStarted;
    Model().CompletedFirstQuestsPacks = c.firstRunDone;
    // Generating steps the level on before the pack is made, so -1 makes the first pack level 0.
    // In the first run the seven packs then have the levels 0 to 6, the same as the loop's
    // counter.
    Model().PackLevel = -1;
    std::set<int> levels;
    for (int pack = 0; pack < 7; ++pack) {
      QuestsHelper::GenerateQuests();
      if (!c.firstRunDone) {
        EXPECT_EQ(Model().PackLevel, pack);
      }
      levels.insert(Model().PackLevel);
      const std::vector<int> types = Types();
      ASSERT_EQ(types.size(), 6u);
      const std::set<int> distinct(types.begin(), types.end());
      for (int type : types) EXPECT_TRUE(c.pool.count(type)) << "type " << type;
      // Six slots take six different types; a pool of five repeats one of its own.
      EXPECT_EQ(distinct.size(), std::min<std::size_t>(c.pool.size(), 6));
      for (const QuestData& quest : Model().CurrentPack) EXPECT_EQ(quest.Level, Model().PackLevel);
    }
    if (c.firstRunDone) {
      // Seven draws could all be equal by chance, but the fixed seed makes the outcome the same on
      // every run.
      EXPECT_GT(levels.size(), 1u) << "random levels";
    }
  }
}

TEST_F(QuestsHelperTest, TheSameSeedMakesTheSamePack) {
  engine::Random::instance().seed(7);
  QuestsHelper::GenerateQuests();
  const std::vector<int> first = Types();
  // The first pack moved the level on. It is set back so that the second pack is not made for a
  // higher level and the seed alone decides the comparison.
  Model().PackLevel = -1;
  engine::Random::instance().seed(7);
  QuestsHelper::GenerateQuests();
  EXPECT_EQ(Types(), first);
}

TEST_F(QuestsHelperTest, OnlyTheCurrentTypeCountsAndOnlyOnceTheQuestsWereSeen) {
  QuestData& quest = *QuestsHelper::GetCurrentQuest();
  const QuestType type = quest.Type;
  // Picks a type sure to differ from the current one: MergeCreatures if that is TapCreature,
  // otherwise TapCreature.
  const QuestType other = type == QuestType::TapCreature ? QuestType::MergeCreatures : QuestType::TapCreature;
  int changes = 0;
  // The callback holds a reference to a local counter and is registered under this fixture, so it
  // has to be removed before the test ends.
  QuestsHelper::OnQuestProgressChanged.add(this, [&] { ++changes; });
  QuestProgress::TrackProgress(type, 3);
  EXPECT_EQ(quest.Progress, 0) << "not seen yet";
  QuestsHelper::SetSeenQuests();
  QuestProgress::TrackProgress(other, 3);
  EXPECT_EQ(quest.Progress, 0);
  QuestProgress::TrackProgress(type, 3);
  // Progress is 3 here, so adding the largest 64-bit number would overflow; the sum has to stop at
  // the maximum.
  QuestProgress::TrackProgress(type, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(quest.Progress, std::numeric_limits<int64_t>::max()) << "saturated, never wrapped";
  // Two of the four reports counted. The one before the quests were seen and the one of another
  // type must not raise the event either.
  EXPECT_EQ(changes, 2);
  QuestsHelper::OnQuestProgressChanged.remove_all_of(this);
}

TEST_F(QuestsHelperTest, TheSixthCollectStartsTheWaitAndTheNextPackCountsOnlyAfterIt) {
  QuestsHelper::SetSeenQuests();
  const uint64_t diamondsBefore = PlayerData::DataResources->Diamonds();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(QuestsHelper::GetPackProgress(), i);
    QuestData& quest = FinishCurrent();
    QuestsHelper::CollectReward(quest);
    EXPECT_TRUE(quest.CollectedReward);
  }
  // Read before the next quest is asked for: here the pack still counts six collected, and after
  // the GetCurrentQuest below the model holds the pack of level 1.
  EXPECT_EQ(QuestsHelper::GetPackProgress(), 6);
  EXPECT_EQ(Model().LastUpdateTimestamp, kNow);
  EXPECT_NEAR(QuestsHelper::GetTimeLeft(), 10800, 1);
  // This was the pack of level 0; the first run ends with level 6, which the next test covers.
  EXPECT_FALSE(Model().CompletedFirstQuestsPacks);
  EXPECT_GT(PlayerData::DataResources->Diamonds(), diamondsBefore);
  EXPECT_EQ(PlayerData::DataStatistic->PlayerStatisticData().QuestsCompletedDaily, 6);

  QuestData& next = *QuestsHelper::GetCurrentQuest();
  EXPECT_EQ(Model().PackLevel, 1) << "the next pack is made at once";
  QuestProgress::TrackProgress(next.Type, 1);
  EXPECT_EQ(next.Progress, 0) << "it counts only after the wait";
  // One second past the 10800 s, so the same report that was ignored above now counts.
  TimeController::Instance().HardSetSyncTime(kNow + 10801);
  QuestProgress::TrackProgress(next.Type, 1);
  EXPECT_EQ(next.Progress, 1);
}

TEST_F(QuestsHelperTest, TheSixthQuestOfALevelSixPackEndsTheFirstRunAndAVideoEndsTheWait) {
  // Generating raises the level by one, so 5 leads to 6, the last level of the first run, without
  // playing the packs before it.
  Model().PackLevel = 5;
  QuestsHelper::GenerateQuests();
  ASSERT_EQ(Model().PackLevel, 6);
  for (int i = 0; i < 6; ++i) QuestsHelper::CollectReward(FinishCurrent());
  EXPECT_TRUE(Model().CompletedFirstQuestsPacks);
  EXPECT_GT(QuestsHelper::GetTimeLeft(), 0);
  // Ends the wait with the clock standing still, unlike the test above, which moves the time on.
  QuestsHelper::ResetQuestsTimer();
  EXPECT_LT(QuestsHelper::GetTimeLeft(), 0);
}

TEST_F(QuestsHelperTest, TargetsAndRewardsFollowTheLevel) {
  // Coin rewards and the GainMoney target depend on the income, so it is fixed at a round 10 a
  // second before the table is checked.
  const double cps = SetIncome(10);
  ASSERT_NEAR(cps, 10, 1e-9);
  struct Case {
    QuestType type;
    int level;
    int64_t n;
    double reward;
  };
  // Targets are the base times level + 1, rounded up. TapCreature has base 100, so level 6 asks
  // for 700. GainMoney at level 3 is 4 x 180 = 720 seconds of income, 7200 coins at 10 a second.
  // FinishMissions grows by half a mission a level: 0.5, 1.5 and 3.5 become 1, 2 and 4. The
  // TapCreature reward is 60 seconds of income per step: 600 at level 0, 4200 at level 6.
  const std::vector<Case> cases = {
      {QuestType::TapCreature, 0, 100, 600},    {QuestType::TapCreature, 6, 700, 4200},
      {QuestType::MergeCreatures, 2, 60, 2100}, {QuestType::BuyCreatures, 4, 75, 4},
      {QuestType::GetCreatures, 1, 50, 1200},   {QuestType::GainMoney, 3, 7200, 3},
      {QuestType::BuyUpgrades, 2, 3, 3},        {QuestType::BuyUpgrades, 3, 4, 0},
      {QuestType::BuyUpgrades, 6, 7, 0},        {QuestType::FinishMissions, 0, 1, 2},
      {QuestType::FinishMissions, 2, 2, 3},     {QuestType::FinishMissions, 6, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " level " << c.level);
    // Set before the quest is made, because CreateNewQuest takes the level from the model.
    Model().PackLevel = c.level;
    const QuestData quest = QuestsHelper::CreateNewQuest(c.type);
    EXPECT_EQ(quest.N, c.n);
    EXPECT_DOUBLE_EQ(quest.RewardCount, c.reward);
    EXPECT_EQ(quest.Level, c.level);
    EXPECT_EQ(quest.Progress, 0);
  }
}

TEST_F(QuestsHelperTest, ASavedBaseIsMultipliedInSinglePrecision) {
  // 5 x 0.2f rounds to exactly 1 in float; in double it is 1.0000000149 and its ceiling 2.
  EXPECT_EQ(QuestsHelper::Target(QuestType::TapCreature, 4, 0.2f, 0), 1);
  // The rounded base is 1 and the income counts by its whole part, 7, which gives 7. A base
  // rounded up to 2 would give 14.
  EXPECT_EQ(QuestsHelper::Target(QuestType::GainMoney, 4, 0.2f, 7.9), 7);
  Model().TypeValues[static_cast<std::size_t>(QuestType::TapCreature)] = 0.2f;
  Model().PackLevel = 4;
  EXPECT_EQ(QuestsHelper::CreateNewQuest(QuestType::TapCreature).N, 1) << "a quest made from the saved model";
}

TEST_F(QuestsHelperTest, ACoinsTargetIsTheBaseTimesTheWholeIncomeWithoutWrapping) {
  struct Case {
    double perSecond;
    int64_t n;
  };
  // Level 2: ceil(3 x 180) = 540 times the whole coins a second; 32 bits would wrap from about 4 million.
  const std::vector<Case> cases = {
      {0.5, 0}, {2.5, 1080}, {2e9, 540 * int64_t{2'000'000'000}}, {1e30, std::numeric_limits<int64_t>::max()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perSecond);
    EXPECT_EQ(QuestsHelper::Target(QuestType::GainMoney, 2, 180, c.perSecond), c.n);
  }
  EXPECT_EQ(QuestsHelper::Target(QuestType::TapCreature, 2, 100, 2e9), 300) << "only coins follow the income";
  // A quest made under a coin a second is done at once.
  ASSERT_NEAR(SetIncome(0), 0, 1e-9);
  Model().PackLevel = 2;
  // With no income the target is 0, and the starting progress of 0 already reaches it.
  EXPECT_TRUE(QuestsHelper::CreateNewQuest(QuestType::GainMoney).IsDone());
  ASSERT_NEAR(SetIncome(10), 10, 1e-9);
  EXPECT_EQ(QuestsHelper::CreateNewQuest(QuestType::GainMoney).N, 5400);

  // Coins added count by their whole part, also past 32 bits.
  QuestData& current = *QuestsHelper::GetCurrentQuest();
  // Written over the current quest, because coins count only while a GainMoney quest is current.
  current = QuestsHelper::CreateNewQuest(QuestType::GainMoney);
  QuestsHelper::SetSeenQuests();
  // No progress is reported by hand here: adding the coins does it. The amount lies above
  // 4,294,967,296, so a 32-bit count would wrap, and the 0.75 is dropped.
  PlayerData::DataResources->AddMoney(5e9 + 0.75, TypeMoney::Coin, false);
  EXPECT_EQ(current.Progress, int64_t{5'000'000'000});
}

TEST_F(QuestsHelperTest, ASavedModelThatDoesNotFitIsMendedWithoutReadingOutsideItsTables) {
  struct Case {
    const char* what;
    std::function<void(QuestsModel&)> spoil;
  };
  const std::vector<Case> cases = {
      {"a pack of 4", [](QuestsModel& m) { m.CurrentPack.resize(4); }},
      {"index 9", [](QuestsModel& m) { m.CurrentQuestIndex = 9; }},
      {"index -1", [](QuestsModel& m) { m.CurrentQuestIndex = -1; }},
      {"level 8", [](QuestsModel& m) { m.PackLevel = 8; }},
      {"level -3", [](QuestsModel& m) { m.PackLevel = -3; }},
      {"type 12", [](QuestsModel& m) { m.CurrentPack[2].Type = static_cast<QuestType>(12); }},
      {"short targets", [](QuestsModel& m) { m.TypeValues.resize(3); }},
      {"short rewards", [](QuestsModel& m) { m.TypeRewards.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh model for each case, so that one fault cannot hide another. GetCurrentQuest then
    // fills it with a valid pack, and the spoiling changes just one thing in it.
    Model() = QuestsModel{};
    QuestsHelper::GetCurrentQuest();
    c.spoil(*ExperimentsState::GetExperimentData<QuestsModel>("Quests"));
    // Counted before the mending, so that messages from earlier cases are not taken for this
    // one's.
    const std::size_t errors = log.with("QUESTS: ").size();
    QuestData* quest = QuestsHelper::GetCurrentQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_GT(log.with("QUESTS: ").size(), errors) << "logged";
    EXPECT_EQ(Model().CurrentPack.size(), 6u);
    EXPECT_GE(Model().CurrentQuestIndex, 0);
    EXPECT_LE(Model().CurrentQuestIndex, 5);
    EXPECT_GE(Model().PackLevel, 0);
    EXPECT_LE(Model().PackLevel, 6);
    // One target and one reward for each of the seven types, 0 to 6, so that a type can be used as
    // an index into both tables.
    EXPECT_EQ(Model().TypeValues.size(), 7u);
    EXPECT_EQ(Model().TypeRewards.size(), 7u);
    for (const QuestData& q : Model().CurrentPack) EXPECT_LE(static_cast<int>(q.Type), 6);
  }
}

}  // namespace
