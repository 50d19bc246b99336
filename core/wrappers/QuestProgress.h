#pragma once

#include <cstdint>

#include "core/data/QuestType.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// Quest progress that the player data counts (coins gained, missions finished). The quests sit above core and
// listen: app/ joins QuestsHelper.TrackProgress at start-up.
class QuestProgress {
 public:
  static inline engine::Event<QuestType, int64_t> TrackProgressEvent;

  static void TrackProgress(QuestType type, int64_t value) { TrackProgressEvent.invoke(type, value); }

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("QuestProgress", [] { TrackProgressEvent.clear(); });
};
