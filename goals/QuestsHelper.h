#pragma once

#include <cstdint>

#include "core/data/QuestType.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// Progress of the current quest. Until the quests exist no quest is running, so nothing counts.
class QuestsHelper {
 public:
  static void TrackProgress(QuestType /*type*/, int32_t /*value*/) {}
  static inline engine::Event<> OnQuestProgressChanged;

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("QuestsHelper", [] { OnQuestProgressChanged.clear(); });
};
