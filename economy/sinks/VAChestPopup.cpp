/*
 * Offers a random reward for a video and pays it. Open registers the template if needed and asks
 * the popup system for the popup, Show fills the three lines from the player's income and
 * creatures, and a watched video arrives at GiveReward through GivePrize.
 */
#include "economy/sinks/VAChestPopup.h"

#include <algorithm>
#include <string>

#include "core/PlayerData.h"
#include "economy/sinks/SinkRewards.h"
#include "engine/core/Templates.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void VAChestPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<VAChestPopup>(
      TemplatePath, {900, 1180}, [](VAChestPopup& popup, engine::RectTransform& window) {
        Fill(popup, window,
             {SinkRewards::CoinStackSprite(), SinkRewards::DiamondSprite(), ArtList::GetSprite("board/store-box")});
      });
}

VAChestPopup* VAChestPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<VAChestPopup>();
}

std::array<std::string, 3> VAChestPopup::OfferLines(double income, int maxId, int opened) {
  const int a = std::min(maxId, opened);
  // The range starts four below the opened count, but not under 0: maxId 20 and opened 12 give b =
  // 8 and the text 8-11, while opened 3 gives 0-3.
  const int b = std::min(maxId - 2, std::max(0, a - 4));
  return {GameHelper::FormatPrice(income * 60, true) + " - " + GameHelper::FormatPrice(income * 60 * 5, true),
          // The roll gives one to three diamonds.
          "1 - 3",
          Localizator::Translate("creature") + " " + std::to_string(b) + "-" + std::to_string(b + 3) + " " +
              Localizator::Translate("level_short")};
}

void VAChestPopup::Show() {
  ShowOffer(OfferLines(SinkRewards::Income(), GameHelper::GetMaxCreatureId(), SinkRewards::OpenedCreatures()));
}

void VAChestPopup::GiveReward() {
  if (rewarded) return;
  // Set before the grant, so a second call returns above and pays nothing.
  rewarded = true;
  ShowResult();
  const RewardItem line = SinkRewards::Grant(SinkRewards::Roll(), SinkRewards::Payer::RewardChest);
  if (rewardImage) rewardImage->sprite = line.RewardSprite;
  if (rewardText) rewardText->set_text(line.CountText);
}
