/*
 * Builds the chest popup's window in code and walks the player through the granted rows. The list
 * comes in through SetRewards, which shows row 0; each press of the next button goes through
 * ShowNext to ShowRow, which picks a picture and an amount by the row's kind. A creature row may
 * have to wait for a resource load, so the popup subscribes to the load event under its own
 * address and drops that subscription on a row change, on disposal and on destruction.
 */
#include "economy/StrangeChestRewardPopup.h"

#include <fmt/format.h>

#include <utility>

#include "board/CreaturesDB.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/TimeLeft.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"

void StrangeChestRewardPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<StrangeChestRewardPopup>(
      TemplatePath, {820, 900}, [](StrangeChestRewardPopup& popup, engine::RectTransform& window) {
        // The button handlers test this handle before calling in, so a press that outlives the
        // popup does nothing.
        engine::Handle<StrangeChestRewardPopup> self(&popup);
        PopupTemplates::AddText(window, "strangeChestTitle", {0, 340}, {760, 110}, 54);
        popup.rewardImage =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(window, "Reward", {0, 90}, {260, 260}));
        auto* amount = PopupTemplates::AddText(window, "", {0, -110}, {760, 100}, 60);
        amount->game_object()->set_name("Amount");
        // Both texts are the rows' own, not translated lines.
        amount->game_object()->remove_component(amount->game_object()->get_component<LocalizeText>());
        popup.rewardText = engine::Handle<engine::Text>(amount);
        auto* counter = PopupTemplates::AddText(window, "", {0, -210}, {400, 70}, 44);
        counter->game_object()->set_name("Counter");
        counter->game_object()->remove_component(counter->game_object()->get_component<LocalizeText>());
        popup.counterRewardText = engine::Handle<engine::Text>(counter);
        auto* next = PopupTemplates::AddButton(window, "strangeChestNext", {0, -340}, [self] {
          if (self) self->ShowNext();
        });
        next->game_object()->set_name("Next");
        popup.nextButton = next->game_object()->handle();
        auto* finish = PopupTemplates::AddButton(window, "take", {0, -340}, [self] {
          if (self) self->PressYes();
        });
        finish->game_object()->set_name("Finish");
        // Finish lies on the same spot as Next and starts hidden; ShowNext swaps the two.
        finish->game_object()->set_active(false);
        popup.finishButton = finish->game_object()->handle();
        popup.coinSprite = ArtList::GetSprite("ui/currency/coin");
        popup.diamondSprite = ArtList::GetSprite("ui/currency/diamond");
        popup.x2CoinsSprite = ArtList::GetSprite("ui/icons/x2");
      });
}

void StrangeChestRewardPopup::SetRewards(std::vector<StrangeChestRewardItem> list) {
  rewardList = std::move(list);
  currentIndex = 0;
  // Read once for the whole list, so every creature picture is drawn for the same race.
  actualRace = CurrentRace();
  // With no rows the counter and amount keep their built text, and the first press of next goes
  // straight to the finish button, as index 1 is past size 0.
  if (rewardList.empty()) return;
  if (counterRewardText) counterRewardText->set_text(fmt::format("{}/{}", currentIndex + 1, rewardList.size()));
  ShowRow(rewardList[0]);
}

void StrangeChestRewardPopup::ShowNext() {
  // With 4 rows the counter runs from 1/4 to 4/4; the fourth press makes the index 4, which swaps
  // the buttons and leaves the last row in view.
  ++currentIndex;
  if (currentIndex >= static_cast<int>(rewardList.size())) {
    if (counterRewardText) counterRewardText->game_object()->set_active(false);
    if (nextButton) nextButton->set_active(false);
    if (finishButton) finishButton->set_active(true);
    return;
  }
  if (counterRewardText) counterRewardText->set_text(fmt::format("{}/{}", currentIndex + 1, rewardList.size()));
  ShowRow(rewardList[static_cast<std::size_t>(currentIndex)]);
}

void StrangeChestRewardPopup::ShowRow(const StrangeChestRewardItem& row) {
  // Drops the wait of an earlier creature row; otherwise its late load would paint that creature
  // over the row shown now.
  ResourcesManager::CreaturesResourcesLoadedEvent.remove_all_of(this);
  switch (row.RewardType) {
    case StrangeChestType::X2Coins:
      if (rewardImage) rewardImage->sprite = x2CoinsSprite;
      if (rewardText) rewardText->set_text("+" + GameHelper::GetTimeStringLikeClock(TimeLeft(row.X2CoinsTime), false));
      break;
    case StrangeChestType::Diamonds:
    case StrangeChestType::Coins:
      if (rewardImage) rewardImage->sprite = row.RewardType == StrangeChestType::Coins ? coinSprite : diamondSprite;
      if (rewardText) rewardText->set_text("+" + GameHelper::FormatPrice(row.CountReward, true));
      break;
    case StrangeChestType::Creature:
      if (!ResourcesManager::IsSomethingLoading()) {
        ShowCreature(row.IdCreature, row.CountReward);
        break;
      }
      // The creature's picture comes with the bundle being loaded.
      ResourcesManager::CreaturesResourcesLoadedEvent.add(this, [this, id = row.IdCreature, count = row.CountReward] {
        // Takes itself off after one load, so later loads do not redraw the row.
        ResourcesManager::CreaturesResourcesLoadedEvent.remove_all_of(this);
        ShowCreature(id, count);
      });
      break;
  }
}

void StrangeChestRewardPopup::ShowCreature(int idCreature, double count) {
  if (rewardImage) rewardImage->sprite = CreaturesDB::GetSpriteOfCreature(idCreature, actualRace);
  // The count is a double; the cast drops any fraction, so 3.0 reads x3.
  if (rewardText) rewardText->set_text(fmt::format("x{}", static_cast<int>(count)));
}

void StrangeChestRewardPopup::Disposing() {
  ResourcesManager::CreaturesResourcesLoadedEvent.remove_all_of(this);
  // What the chest loaded while the space map was open goes again.
  const IMainScreen* gui = IMainScreen::Instance();
  // The flag is set only when the unload really goes ahead, so a run that stops here because the
  // space map is closed does not use up the one release.
  if (released || !gui || gui->IsSpaceMapClosed()) return;
  released = true;
  ResourcesManager::UnloadOldPlanetResources();
}

void StrangeChestRewardPopup::on_destroy() {
  // The load handler holds a raw this, so it must be gone before the component is.
  ResourcesManager::CreaturesResourcesLoadedEvent.remove_all_of(this);
  PlainPopup::on_destroy();
}
