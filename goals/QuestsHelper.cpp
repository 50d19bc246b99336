/*
 * Runs the quest cycle on the experiment's saved model. GetCurrentQuest asks GenerateQuests for a
 * pack when none is left; that sets the pack level first, because CreateNewQuest reads it along
 * with the model's tables and the present income. TrackProgress then feeds the one current quest,
 * and CollectReward moves the index on and stamps the start of the wait. Initialize mends the
 * model before the pack is relied on, while Model hands it out unchecked. OnQuestProgressChanged
 * is raised after the model has changed.
 */
#include "goals/QuestsHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/ArrayShuffle.h"
#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/time/TimeController.h"
#include "core/values/NumberConversions.h"
#include "core/wrappers/QuestProgress.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"

namespace {

constexpr std::size_t kTypes = QuestsHelper::TypeCount;

// The type's number is the index into the model's three tables, so a saved value outside 0 to 6
// must be caught before a lookup.
bool KnownType(QuestType type) {
  const int value = static_cast<int>(type);
  return value >= 0 && value < QuestsHelper::TypeCount;
}

// Overflow upwards needs a positive b, so the sign of b alone tells which limit to stop at: the
// largest value plus 5 stays the largest value.
int64_t SaturatedAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return sum;
}

double IncomePerSecond() {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  return money ? static_cast<double>(money->CoinsPerSecond()) : 0;
}

}  // namespace

namespace {
// The listener's owner key.
const char questProgressListener = 0;
}  // namespace

void QuestsHelper::Listen() {
  QuestProgress::TrackProgressEvent.remove_all_of(&questProgressListener);
  QuestProgress::TrackProgressEvent.add(&questProgressListener, &QuestsHelper::TrackProgress);
}

bool QuestsHelper::IsExperimentActive() { return ExperimentsState::IsExperimentActive(Experiment::Quests); }

QuestsModel* QuestsHelper::Model() {
  if (!IsExperimentActive()) return nullptr;
  return ExperimentsState::GetExperimentData<QuestsModel>(Experiment::Quests);
}

QuestsModel* QuestsHelper::Initialize() {
  QuestsModel* model = Model();
  if (model) Mend(*model);
  return model;
}

void QuestsHelper::Mend(QuestsModel& model) {
  const QuestsModel defaults;
  if (model.TypeValues.size() != kTypes || model.TypeRewards.size() != kTypes) {
    engine::Log::errorf("QUESTS: the saved tables have {} targets and {} rewards, not {}; the defaults are used",
                        model.TypeValues.size(), model.TypeRewards.size(), kTypes);
    model.TypeValues = defaults.TypeValues;
    model.TypeRewards = defaults.TypeRewards;
  }
  if (model.CountRewards.size() != kTypes) model.CountRewards = defaults.CountRewards;
  // Each row is read by level and needs 7 entries. The assignment replaces the vector being
  // walked, so the loop has to stop right after it.
  for (std::vector<int32_t>& row : model.CountRewards)
    if (row.size() != static_cast<std::size_t>(LastLevel + 1)) {
      model.CountRewards = defaults.CountRewards;
      break;
    }
  if (!std::isfinite(model.UpdateCycleTime) || model.UpdateCycleTime < 0)
    model.UpdateCycleTime = defaults.UpdateCycleTime;
  if (!std::isfinite(model.LastUpdateTimestamp)) model.LastUpdateTimestamp = 0;
  // -1 means no pack was made yet: GenerateQuests adds one, so the first pack gets level 0.
  if (model.PackLevel < -1 || model.PackLevel > LastLevel) {
    engine::Log::errorf("QUESTS: the saved pack level {} is not one of -1 to {}; the levels start again",
                        model.PackLevel, LastLevel);
    model.PackLevel = -1;
    model.CurrentPack.clear();
  }
  if (model.CurrentPack.empty()) return;
  // An index equal to PackSize fits: it is the state after the sixth quest was collected.
  bool broken = model.CurrentPack.size() != static_cast<std::size_t>(QuestsModel::PackSize) ||
                model.CurrentQuestIndex < 0 || model.CurrentQuestIndex > QuestsModel::PackSize;
  for (const QuestData& quest : model.CurrentPack) broken = broken || !KnownType(quest.Type);
  if (!broken) return;
  engine::Log::errorf("QUESTS: the saved pack ({} quests, index {}) does not fit; a new pack is made",
                      model.CurrentPack.size(), model.CurrentQuestIndex);
  model.CurrentPack.clear();
  model.CurrentQuestIndex = 0;
}

QuestData* QuestsHelper::GetCurrentQuest() {
  QuestsModel* model = Initialize();
  if (!model) return nullptr;
  // This makes the next pack even while the wait still runs. The pointer returned goes into
  // CurrentPack, so it must not be kept past the next GenerateQuests.
  if (model->CurrentPack.empty() || model->CurrentQuestIndex > QuestsModel::PackSize - 1) GenerateQuests();
  return &model->CurrentPack[static_cast<std::size_t>(model->CurrentQuestIndex)];
}

void QuestsHelper::GenerateQuests() {
  QuestsModel* model = Initialize();
  if (!model) return;
  model->CurrentPack.assign(QuestsModel::PackSize, QuestData{});
  model->CurrentQuestIndex = 0;
  engine::Random& random = engine::Random::instance();
  model->PackLevel =
      model->CompletedFirstQuestsPacks ? random.range(0, LastLevel + 1) : std::min(model->PackLevel + 1, LastLevel);
  std::vector<QuestType> pool = {QuestType::TapCreature, QuestType::MergeCreatures, QuestType::BuyCreatures,
                                 QuestType::GetCreatures, QuestType::GainMoney};
  if (!model->CompletedFirstQuestsPacks) pool.push_back(QuestType::BuyUpgrades);
  if (PlayerData::DataProgress && PlayerData::DataProgress->HasStartedFistMission())
    pool.push_back(QuestType::FinishMissions);
  // With seven candidates for six slots the shuffle decides which one is left out.
  ArrayShuffle::Shuffle(pool);
  for (std::size_t i = 0; i < model->CurrentPack.size(); ++i) {
    // A pool of five fills the last slot with a random type of it.
    const QuestType type =
        i < pool.size() ? pool[i] : static_cast<QuestType>(random.range(0, static_cast<int>(pool.size())));
    model->CurrentPack[i] = CreateNewQuest(type);
  }
  OnQuestProgressChanged.invoke();
}

QuestData QuestsHelper::CreateNewQuest(QuestType type) {
  QuestData quest;
  quest.Type = type;
  QuestsModel* model = Model();
  if (!model || !KnownType(type)) return quest;
  const std::size_t t = static_cast<std::size_t>(type);
  // A level of -1, before the first pack, reads entry 0 of the row; quest.Level keeps the -1.
  const int level = std::clamp(model->PackLevel, 0, LastLevel);
  quest.Level = model->PackLevel;
  quest.N = Target(type, level, model->TypeValues[t], IncomePerSecond());
  quest.TypeMoneyReward = model->TypeRewards[t];
  quest.RewardCount = model->CountRewards[t][static_cast<std::size_t>(level)];
  // For coins the table entry counts seconds of income: 600 at 50 coins a second pays 30000. A
  // later rise of the income does not change it.
  if (quest.TypeMoneyReward == TypeMoney::Coin) quest.RewardCount *= IncomePerSecond();
  return quest;
}

int64_t QuestsHelper::Target(QuestType type, int level, float base, double incomePerSecond) {
  // In float, as the saved bases were tuned: 5 x 0.2f is 1, where a double makes it 2.
  double target = std::ceil(static_cast<float>(level + 1) * base);
  // Rounding up comes before the income: level 2 with base 1.5 and 10.7 coins a second is
  // ceil(4.5) = 5, times 10, so 50.
  if (type == QuestType::GainMoney) target *= std::floor(std::max(0.0, incomePerSecond));
  return TruncateToInt64(target);
}

void QuestsHelper::TrackProgress(QuestType type, int64_t value) {
  QuestsModel* model = Initialize();
  // Both gates stand before GetCurrentQuest, which would otherwise make the next pack at the first
  // action during the wait.
  if (!model || GetTimeLeft() > 0 || !model->HasSeenQuests) return;
  QuestData* quest = GetCurrentQuest();
  if (!quest || quest->Type != type) return;
  quest->Progress = SaturatedAdd(quest->Progress, value);
  OnQuestProgressChanged.invoke();
}

// Progress is not compared with N here; the caller passes the current quest once it is done, as
// the index moves on whichever quest is given.
void QuestsHelper::CollectReward(QuestData& quest) {
  QuestsModel* model = Initialize();
  if (!model) return;
  if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get()) {
    money->AddMoney(quest.RewardCount, quest.TypeMoneyReward, true);
    if (quest.TypeMoneyReward == TypeMoney::Diamond) money->AddDiamondsInSafe(quest.RewardCount);
  }
  quest.CollectedReward = true;
  model->CurrentQuestIndex = std::min(model->CurrentQuestIndex + 1, static_cast<int32_t>(QuestsModel::PackSize));
  if (model->CurrentQuestIndex == QuestsModel::PackSize) {
    model->LastUpdateTimestamp = Now();
    // Finishing the level 6 pack ends the climb; from then on GenerateQuests draws the level and
    // leaves BuyUpgrades out.
    if (model->PackLevel == LastLevel) model->CompletedFirstQuestsPacks = true;
  }
  // quest is not read after this point: a listener asking for the current quest after the sixth
  // gets a new pack, which overwrites the old entries.
  OnQuestProgressChanged.invoke();
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->PlayerStatisticData().QuestsCompletedDaily;
}

int QuestsHelper::GetPackProgress() {
  QuestsModel* model = Initialize();
  return model ? model->CurrentQuestIndex : 0;
}

double QuestsHelper::GetTimeLeft() {
  QuestsModel* model = Model();
  return model ? model->LastUpdateTimestamp + model->UpdateCycleTime - Now() : 0;
}

bool QuestsHelper::HasSeenQuests() {
  QuestsModel* model = Model();
  return model && model->HasSeenQuests;
}

void QuestsHelper::SetSeenQuests() {
  if (QuestsModel* model = Model()) model->HasSeenQuests = true;
}

void QuestsHelper::ResetQuestsTimer() {
  // With a stamp of 0 the wait is over as long as the clock reads more than UpdateCycleTime.
  if (QuestsModel* model = Model()) model->LastUpdateTimestamp = 0;
}

double QuestsHelper::Now() { return TimeController::Instance().GetCurrentTime(); }
