#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/leaderboards/LeaderboardItemUI.h"
#include "events/leaderboards/LeaderboardRewardsContainer.h"
#include "goals/leaderboards/ILeaderboardData.h"
#include "kit/popups/BasePopup.h"

// The leaderboard screen: the all-events board (global tab) and the current season's (event tab). It runs the
// loader of the tab it opens on at once and the other once the first has loaded, then shows the best rows with
// the player's own row merged in.
class LeaderboardsPopup : public BasePopup {
  ENGINE_COMPONENT(LeaderboardsPopup, "LeaderboardsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/LeaderboardsPopup";
  static constexpr int Rows = 10;
  static constexpr float PollSeconds = 1;

  using Loader = std::function<std::shared_ptr<ILeaderboardData>()>;

  static void RegisterTemplate();
  // A row view as the board's rows are drawn, centred at height `y` of `parent`.
  static LeaderboardItemUI* BuildRowView(engine::RectTransform& parent, const std::string& name, float y);
  // The online and offline marks of a row, at the avatar's corner.
  static std::array<engine::Handle<engine::GameObject>, 2> AddOnlineMarks(engine::RectTransform& row);
  // Opens it through the popup system and hands it the two loaders; null when it cannot be opened.
  static LeaderboardsPopup* Open(bool global, Loader eventLoading, Loader globalLoading);
  // Opens it whenever the event framework finds the leaderboards due (GameEventSystemEvents); again leaves one
  // listener.
  static void Listen();

  engine::Handle<LeaderboardRewardsContainer> eventRewardContainer;
  engine::Handle<engine::GameObject> buttonsPanel;
  engine::Handle<engine::GameObject> loadedPanel;
  engine::Handle<engine::GameObject> loadingPanel;
  std::vector<engine::Handle<LeaderboardItemUI>> leaderboardItems;
  engine::Handle<LeaderboardItemUI> playerOutItem;
  std::array<engine::Handle<engine::ui::Image>, 2> tabButtons;
  // The event tab names its world.
  engine::Handle<engine::Text> eventName;
  // Not selected, selected, unavailable (art names).
  std::array<const char*, 3> tabSprites{"ui/buttons/blue", "ui/buttons/green", "ui/buttons/grey"};

  // The event tab's condition: GameEventSystem::IsCurrentEventPlayable.
  static bool IsEventAvailable();

  void SetLeaderboardData(bool global, Loader eventLoading, Loader globalLoading);
  void SwitchMode(bool global);

  bool IsGlobalMode() const { return globalMode; }
  const std::vector<LeaderboardItemPtr>& PreparedRows() const { return players; }
  // The merge of a page and the player's own row: the own row in place of the player's entry, one row per
  // player (the best), free positions after, best first (stable), cut to `rows`.
  static std::vector<LeaderboardItemPtr> PrepareData(std::vector<LeaderboardItemPtr> page,
                                                     const LeaderboardItemPtr& own, size_t rows);

  void start() override;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void RefreshTabs();
  std::shared_ptr<ILeaderboardData> GetCurrentLeaderboard() const;
  void SetData();
  bool IsCurrentPlayerOut() const;
  engine::Routine WaitLoading();
  void RestartWaiting();

  std::shared_ptr<ILeaderboardData> globalLeaderboardData;
  std::shared_ptr<ILeaderboardData> eventLeaderboardData;
  std::vector<LeaderboardItemPtr> players;
  LeaderboardItemPtr currentPlayer;
  bool globalMode = true;
  Loader delayedLoading;
  engine::RoutineHandle waiting{};
  bool started = false;
};
