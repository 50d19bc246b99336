#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "events/leaderboards/LeaderboardItemUI.h"
#include "events/leaderboards/SingleLeaderboardPopup.h"
#include "events/traits/TypeGameEvent.h"

// The board of one world's season, with the player's row showing the season's running score.
class EventLeaderboardPopup : public SingleLeaderboardPopupOf<LeaderboardItemUI> {
  ENGINE_COMPONENT(EventLeaderboardPopup, "GameEventSystem.GameEvents.Scripts.Popup.Leaderboard.EventLeaderboardPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/EventLeaderboardPopup";
  static void RegisterTemplate();
  // Opens it on a world's season board; null when it cannot be opened.
  static EventLeaderboardPopup* Open(TypeGameEvent world, std::shared_ptr<ILeaderboardData> data);

  // The world whose season the board is (Ocean and Avian show the score of the event running now).
  TypeGameEvent type = TypeGameEvent::WorldOfRaptors;

 protected:
  void PrepareOwnRow(LeaderboardItem& own) override;
};
