#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "events/leaderboards/LeaderboardItemUI.h"
#include "events/leaderboards/SingleLeaderboardPopup.h"
#include "events/world/TypeGameEvent.h"

// The board of one world's season, with the player's row showing the season's running score.
class EventLeaderboardPopup : public SingleLeaderboardPopup {
  ENGINE_COMPONENT(EventLeaderboardPopup, "GameEventSystem.GameEvents.Scripts.Popup.Leaderboard.EventLeaderboardPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/EventLeaderboardPopup";
  static void RegisterTemplate();
  // Opens it on a world's season board; null when it cannot be opened.
  static EventLeaderboardPopup* Open(TypeGameEvent world, std::shared_ptr<ILeaderboardData> data);

  // The world whose season the board is (Ocean and Avian show the score of the event running now).
  TypeGameEvent type = TypeGameEvent::WorldOfRaptors;
  std::vector<engine::Handle<LeaderboardItemUI>> generalLeaderboardItems;
  engine::Handle<LeaderboardItemUI> playerOutLeaderboardItem;

 protected:
  size_t RowViews() const override { return generalLeaderboardItems.size(); }
  engine::GameObject* RowObject(size_t index) override;
  void FillRow(size_t index, int position, const LeaderboardItemPtr& item) override;
  engine::GameObject* PlayerOutObject() override;
  void FillPlayerOut(const LeaderboardItemPtr& item) override;
  void PrepareOwnRow(LeaderboardItem& own) override;
};
