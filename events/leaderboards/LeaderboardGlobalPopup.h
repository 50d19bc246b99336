#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "events/leaderboards/LeaderboardItemUIGlobal.h"
#include "events/leaderboards/SingleLeaderboardPopup.h"

// The all-events board on its own, with the scores as loaded.
class LeaderboardGlobalPopup : public SingleLeaderboardPopupOf<LeaderboardItemUIGlobal> {
  ENGINE_COMPONENT(LeaderboardGlobalPopup,
                   "GameEventSystem.GameEvents.WorldOfRaptors.Scripts.Popup.Leaderboard.LeaderboardGlobalPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/LeaderboardGlobalPopup";
  static void RegisterTemplate();
  // Null when it cannot be opened.
  static LeaderboardGlobalPopup* Open(std::shared_ptr<ILeaderboardData> data);
  static LeaderboardItemUIGlobal* BuildRow(engine::RectTransform& parent, const std::string& name, float y);
};
