/*
 * Fills a row of the all-events board from an item; the avatar is left to fixed_update, which
 * copies it once its texture is valid.
 */
#include "events/leaderboards/LeaderboardItemUIGlobal.h"

#include <fmt/format.h>
#include <string>
#include <utility>

void LeaderboardItemUIGlobal::SetLeaderboardItem(int position, LeaderboardItemPtr newItem) {
  item = std::move(newItem);
  if (!item) return;
  if (back) back->sprite = item->IsCurrentPlayer ? currentPlayerBackState : anotherPlayerBackState;
  std::string rank = fmt::format("{}", position);
  // Position 4 shows "4"; position -1 with rank 57 shows "57", and with rank -1 it shows "?".
  if (position == -1) rank = item->Rank == -1 ? "?" : fmt::format("{}", item->Rank);
  for (auto& text : numberOfPlayerText)
    if (text) text->text = rank;
  if (namePlayerText) namePlayerText->text = item->Name;
  if (scoreText) scoreText->text = fmt::format("{0}", item->Score);
  // The two marks get opposite states, so one of them shows at a time.
  if (onlineStates[0]) onlineStates[0]->set_active(item->IsOnline);
  if (onlineStates[1]) onlineStates[1]->set_active(!item->IsOnline);
}

void LeaderboardItemUIGlobal::fixed_update() {
  // A picture still on its way keeps what the row shows.
  if (item && avatarOfPlayer && item->Avatar.texture.valid()) avatarOfPlayer->sprite = item->Avatar;
}
