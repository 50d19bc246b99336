/*
 * Polls the board's data and, once it reports loaded, swaps the loading panel for the loaded one,
 * fills the rows a single time and ends the routine. The merge itself is
 * LeaderboardsPopup::PrepareData, and row objects are reached through the virtual hooks, so the
 * flow does not depend on the kind of row view.
 */
#include "events/leaderboards/SingleLeaderboardPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "events/leaderboards/LeaderboardsPopup.h"

engine::RectTransform* SingleLeaderboardPopup::Panel(const char* name, engine::RectTransform& window) {
  auto* rect = engine::RectTransform::create(name, window.transform());
  rect->stretch();
  return rect;
}

void SingleLeaderboardPopup::Initializing() {
  if (loadedPanel) loadedPanel->set_active(false);
  if (loadingPanel) loadingPanel->set_active(true);
}

void SingleLeaderboardPopup::start() { start_routine(WaitLoading()); }

engine::Routine SingleLeaderboardPopup::WaitLoading() {
  while (true) {
    // Data not handed over yet counts as still loading, so the opener may set it after the routine
    // has started.
    if (leaderboardData && leaderboardData->GetLoadingStatus()) {
      engine::Log::info("Leaderboard: Players loaded");
      if (loadedPanel) loadedPanel->set_active(true);
      if (loadingPanel) loadingPanel->set_active(false);
      SetData();
      co_return;
    }
    co_await engine::WaitForSeconds{PollSeconds};
  }
}

void SingleLeaderboardPopup::SetData() {
  currentPlayer = leaderboardData->GetCurrentPlayerScores();
  // Must come before the merge, which sorts by the row as it stands then.
  if (currentPlayer && currentPlayer->IsCurrentPlayer) PrepareOwnRow(*currentPlayer);
  players = LeaderboardsPopup::PrepareData(leaderboardData->GetPlayersScores(), currentPlayer, RowViews());
  // With 10 views and 7 players, views 0 to 6 show positions 1 to 7 and the last three are hidden.
  for (size_t i = 0; i < RowViews(); ++i) {
    engine::GameObject* row = RowObject(i);
    if (!row) continue;
    row->set_active(i < players.size());
    if (i < players.size()) FillRow(i, static_cast<int>(i) + 1, players[i]);
  }
  const bool playerIn =
      std::any_of(players.begin(), players.end(), [](const LeaderboardItemPtr& row) { return row->IsCurrentPlayer; });
  engine::GameObject* out = PlayerOutObject();
  engine::GameObject* last = RowViews() > 0 ? RowObject(RowViews() - 1) : nullptr;
  // Build places the player's own row at the last row's height, so the last row gives way to it.
  if (!playerIn && currentPlayer && currentPlayer->IsCurrentPlayer) {
    if (last) last->set_active(false);
    FillPlayerOut(currentPlayer);
    if (out) out->set_active(true);
  } else {
    if (out) out->set_active(false);
    if (last && players.size() >= RowViews()) last->set_active(true);
  }
}
