/*
 * Declares a popup whose rows are LeaderboardItemUIGlobal views instead of the event boards' row
 * type. The base class reaches the rows through the protected overrides, by index for the listed
 * ones and separately for the player's extra row.
 */
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "events/leaderboards/LeaderboardItemUIGlobal.h"
#include "events/leaderboards/SingleLeaderboardPopup.h"

// The all-events board on its own, with the scores as loaded.
class LeaderboardGlobalPopup : public SingleLeaderboardPopup {
  ENGINE_COMPONENT(LeaderboardGlobalPopup,
                   "GameEventSystem.GameEvents.WorldOfRaptors.Scripts.Popup.Leaderboard.LeaderboardGlobalPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/LeaderboardGlobalPopup";
  static void RegisterTemplate();
  // Null when it cannot be opened.
  static LeaderboardGlobalPopup* Open(std::shared_ptr<ILeaderboardData> data);
  static LeaderboardItemUIGlobal* BuildRow(engine::RectTransform& parent, const std::string& name, float y);

  // Its size is the row count RowViews reports, so adding or removing a view changes how many rows
  // the base sees.
  std::vector<engine::Handle<LeaderboardItemUIGlobal>> generalLeaderboardItems;
  // Kept apart from the list and not counted by RowViews.
  engine::Handle<LeaderboardItemUIGlobal> playerOutLeaderboardItem;

 protected:
  size_t RowViews() const override { return generalLeaderboardItems.size(); }
  engine::GameObject* RowObject(size_t index) override;
  void FillRow(size_t index, int position, const LeaderboardItemPtr& item) override;
  engine::GameObject* PlayerOutObject() override;
  void FillPlayerOut(const LeaderboardItemPtr& item) override;
};
