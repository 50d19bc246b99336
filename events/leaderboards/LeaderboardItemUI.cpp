/*
 * Fills one leaderboard row from an item and keeps its avatar up to date. SetLeaderboardItem
 * writes everything at once, then calls fixed_update, which goes on copying the avatar on later
 * ticks once its texture is valid.
 */
#include "events/leaderboards/LeaderboardItemUI.h"

#include <fmt/format.h>
#include <utility>

#include "kit/art/ArtList.h"

void LeaderboardItemUI::Apply(engine::ui::Image& image, const Look& look) {
  image.sprite = ArtList::GetSprite(look.Art);
  image.color = look.Tint;
}

void LeaderboardItemUI::SetLeaderboardItem(int position, LeaderboardItemPtr newItem) {
  item = std::move(newItem);
  // With a null item the row keeps its old look, and fixed_update then does nothing.
  if (!item) return;
  if (backgroundImage) Apply(*backgroundImage, backgroundSprites[item->IsCurrentPlayer ? 0 : 1]);
  if (nameText) nameText->text = item->Name;
  if (scoreText) scoreText->text = fmt::format("{}", item->Score);
  if (rankText) {
    if (position != -1)
      rankText->text = fmt::format("{}", position);
    else
      rankText->text = item->Rank == -1 ? "?" : fmt::format("{}", item->Rank);
  }
  if (rankImage) Apply(*rankImage, GetRankSprite(item->Rank));
  if (onlineStates[0]) onlineStates[0]->set_active(item->IsOnline);
  if (onlineStates[1]) onlineStates[1]->set_active(!item->IsOnline);
  fixed_update();
}

const LeaderboardItemUI::Look& LeaderboardItemUI::GetRankSprite(int rank) const {
  // Ranks 1 to 3 map to indices 0 to 2; anything else, such as 4, 0 or -1, takes index 3.
  if (rank >= 1 && rank <= 3) return rankSprites[static_cast<size_t>(rank - 1)];
  return rankSprites[3];
}

void LeaderboardItemUI::fixed_update() {
  if (item && playerImage && item->Avatar.texture.valid()) playerImage->sprite = item->Avatar;
}
