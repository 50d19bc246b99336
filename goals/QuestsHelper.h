#pragma once

#include <cstdint>

#include "core/data/QuestType.h"
#include "core/experiments/models/QuestData.h"
#include "core/experiments/models/QuestsModel.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// Packs of six quests for players of "Quests". One quest is current; the game's actions feed it while the quests
// have been seen and no wait runs; a done quest is collected for its coins or diamonds and the next one becomes
// current. After the sixth the next pack waits 3 hours (a video can skip the wait). The first run of packs climbs
// levels 0 to 6, later packs take a random level.
class QuestsHelper {
 public:
  static constexpr int TypeCount = 7;
  static constexpr int LastLevel = 6;

  static inline engine::Event<> OnQuestProgressChanged;

  // Hears the progress the lower layers tell (QuestProgress); again leaves one listener.
  static void Listen();

  static bool IsExperimentActive();
  // The experiment's model, checked and mended; null while the experiment is not active.
  static QuestsModel* Initialize();
  // The current quest; a new pack is made when there is none or the last one was collected. Null while the
  // experiment is not active.
  static QuestData* GetCurrentQuest();
  static void GenerateQuests();
  static QuestData CreateNewQuest(QuestType type);
  // The target of a quest of that type and level: ceil((level + 1) x base), for coins times the whole income;
  // worked out in double and saturated, so a large income never wraps it.
  static int64_t Target(QuestType type, int level, float base, double incomePerSecond);
  static void TrackProgress(QuestType type, int64_t value);
  static void CollectReward(QuestData& quest);
  static int GetPackProgress();
  // Seconds until the next pack's quests count; negative once the wait is over.
  static double GetTimeLeft();
  static bool HasSeenQuests();
  static void SetSeenQuests();
  static void ResetQuestsTimer();

 private:
  static QuestsModel* Model();
  // A saved model that does not fit is logged and mended: default tables, and a new pack for a broken one.
  static void Mend(QuestsModel& model);
  static double Now();

  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("QuestsHelper", [] { OnQuestProgressChanged.clear(); });
};
