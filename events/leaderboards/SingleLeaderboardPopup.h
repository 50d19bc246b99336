#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "goals/leaderboards/ILeaderboardData.h"
#include "kit/popups/BasePopup.h"
#include "kit/popups/PopupTemplates.h"

// A popup of one board: its loading panel until the data has loaded (looked at once, then every second, for as
// long as it is open), then the best rows with the player's own row merged in, and the player's row below them
// when the player is not among them. The opener hands the data over right after opening.
class SingleLeaderboardPopup : public BasePopup {
 public:
  static constexpr int Rows = 10;
  static constexpr float PollSeconds = 1;

  engine::Handle<engine::GameObject> loadedPanel;
  engine::Handle<engine::GameObject> loadingPanel;

  void SetLeaderboardData(std::shared_ptr<ILeaderboardData> data) { leaderboardData = std::move(data); }
  const std::vector<LeaderboardItemPtr>& PreparedRows() const { return players; }

  void start() override;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override { stop_all_routines(); }

  // The row views, top to bottom, and the player's own row below them.
  virtual size_t RowViews() const = 0;
  virtual engine::GameObject* RowObject(size_t index) = 0;
  virtual void FillRow(size_t index, int position, const LeaderboardItemPtr& item) = 0;
  virtual engine::GameObject* PlayerOutObject() = 0;
  virtual void FillPlayerOut(const LeaderboardItemPtr& item) = 0;
  // Before the merge: a season board shows the player's running score.
  virtual void PrepareOwnRow(LeaderboardItem&) {}

  static constexpr engine::Vector2 Window{980, 1640};
  // The frame of such a popup: its title, the two panels, the rows `buildRow(parent, name, y)` makes and the
  // close cross.
  template <class Popup, class BuildRow>
  static void Build(Popup& popup, engine::RectTransform& window, const char* titleKey, BuildRow buildRow) {
    PopupTemplates::AddText(window, titleKey, {0, 740}, {760, 100}, 56);
    engine::RectTransform* loading = Panel("Loading", window);
    PopupTemplates::AddText(*loading, "loading", {0, 0}, {700, 120}, 52);
    popup.loadingPanel = loading->game_object()->handle();
    engine::RectTransform* loaded = Panel("Loaded", window);
    popup.loadedPanel = loaded->game_object()->handle();
    for (int i = 0; i < Rows; ++i)
      popup.generalLeaderboardItems.emplace_back(buildRow(*loaded, "Row" + std::to_string(i), RowY(i)));
    popup.playerOutLeaderboardItem =
        decltype(popup.playerOutLeaderboardItem)(buildRow(*loaded, "PlayerOut", RowY(Rows - 1)));
    popup.playerOutLeaderboardItem->game_object()->set_active(false);
    PopupTemplates::AddClose(popup, window, {430, 760});
  }
  static float RowY(int index) { return 560 - 112 * static_cast<float>(index); }
  static engine::RectTransform* Panel(const char* name, engine::RectTransform& window);

 private:
  engine::Routine WaitLoading();
  void SetData();

  std::shared_ptr<ILeaderboardData> leaderboardData;
  std::vector<LeaderboardItemPtr> players;
  LeaderboardItemPtr currentPlayer;
};

// The same with its row views of one kind.
template <class RowView>
class SingleLeaderboardPopupOf : public SingleLeaderboardPopup {
 public:
  std::vector<engine::Handle<RowView>> generalLeaderboardItems;
  engine::Handle<RowView> playerOutLeaderboardItem;

 protected:
  size_t RowViews() const override { return generalLeaderboardItems.size(); }
  engine::GameObject* RowObject(size_t index) override {
    return generalLeaderboardItems[index] ? generalLeaderboardItems[index]->game_object() : nullptr;
  }
  void FillRow(size_t index, int position, const LeaderboardItemPtr& item) override {
    if (generalLeaderboardItems[index]) generalLeaderboardItems[index]->SetLeaderboardItem(position, item);
  }
  engine::GameObject* PlayerOutObject() override {
    return playerOutLeaderboardItem ? playerOutLeaderboardItem->game_object() : nullptr;
  }
  void FillPlayerOut(const LeaderboardItemPtr& item) override {
    if (playerOutLeaderboardItem) playerOutLeaderboardItem->SetLeaderboardItem(-1, item);
  }
};
