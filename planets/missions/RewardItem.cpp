/*
 * Fills one reward line; both numeric forms go through the text overload and then set colour and
 * boost mark, so a reused line keeps neither from its last use.
 */
#include "planets/missions/RewardItem.h"

#include <utility>

#include "kit/GameHelper.h"

namespace Rewards {

void RewardItem::SetValues(std::optional<engine::Sprite> sprite, double count) {
  SetValues(std::move(sprite), GameHelper::FormatPrice(count, false));
  if (rewardCount) rewardCount->color = engine::Color::white();
  if (boostContainer) boostContainer->set_active(false);
}

void RewardItem::SetValues(std::optional<engine::Sprite> sprite, const std::string& count) {
  if (rewardImage) rewardImage->sprite = std::move(sprite);
  if (rewardCount) rewardCount->set_text("+" + count);
}

// The count is shown as given, so the caller has to double it beforehand.
void RewardItem::SetBoostValues(std::optional<engine::Sprite> sprite, double count) {
  SetValues(std::move(sprite), GameHelper::FormatPrice(count, false));
  if (rewardCount) rewardCount->color = BoostColor;
  if (boostContainer) boostContainer->set_active(true);
}

}  // namespace Rewards
