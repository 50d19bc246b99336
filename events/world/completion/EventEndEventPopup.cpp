/*
 * Congratulates the player on a finished evolution and lets them share the world's picture. The
 * template builds a page inside the share part, which owns the switch between congratulation and
 * share window. Open fills the popup through SetData, which stores the world, requests the share
 * card and adapts the layout to the number of completions. PressConfirmShare later uses that
 * stored world for the message, the reward and the statistics, so SetData has to come first.
 */
#include "events/world/completion/EventEndEventPopup.h"

#include <fmt/format.h>
#include <optional>
#include <string>

#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "core/store/StoreItems.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "engine/core/Log.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventDataWrapper.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/share/ShareManager.h"

namespace {

constexpr engine::Vector2 kWindow{900, 1040};
constexpr float kButtonsY = -380;

}  // namespace

void EventEndEventPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventEndEventPopup>(
      TemplatePath, kWindow, [](EventEndEventPopup& popup, engine::RectTransform& window) {
        // The button callbacks outlive this builder, so they hold a handle and check it before
        // calling the popup.
        engine::Handle<EventEndEventPopup> self(&popup);
        // The congratulation's content goes on the returned page, while the close button is added
        // with the whole window as its parent.
        engine::RectTransform& page = popup.share.Build(popup, window, {190, kButtonsY}, [self] {
          if (self) self->PressConfirmShare();
        });
        PopupTemplates::AddText(page, "EventEndEvent.Title", {0, 440}, {820, 100}, 56);
        PopupTemplates::AddPicture(page, "Rays", {0, 250}, {380, 380}, "ui/popup/rays");
        popup.worldImage = engine::Handle<engine::ui::Image>(
            PopupTemplates::AddPicture(page, "World", {0, 250}, {260, 260}, "ui/icons/share"));
        engine::Text* message = PopupTemplates::AddText(page, "EventEndEvent.Message", {0, 55}, {800, 110}, 38);
        popup.messageTextTransform =
            engine::Handle<engine::RectTransform>(message->game_object()->get_component<engine::RectTransform>());
        auto* reward = engine::RectTransform::create("DiamondReward", page.transform());
        reward->set_size({420, 110});
        // The row sits at -59, the very height the message takes over when the row is hidden.
        reward->set_anchored_position({0, MessageWithoutRewardY});
        PopupTemplates::AddPicture(*reward, "Icon", {-90, 0}, {96, 96}, "ui/currency/diamond");
        // Fixed text: it has to match FirstCompletionDiamonds in CompliteEvolutionChecker, which
        // does the paying.
        PopupTemplates::AddPlainText(*reward, "Count", {60, 0}, {200, 90}, 54)->set_text("+ 10");
        popup.diamondRewardObject = reward->game_object()->handle();
        auto* ok = PopupTemplates::AddButton(page, "ok", {0, kButtonsY}, [self] {
          if (self) self->PressYes();
        });
        ok->game_object()->set_name("Ok");
        popup.share.okButton = engine::Handle<engine::Button>(ok);
        PopupTemplates::AddClose(popup, window, {400, 470});
      });
}

EventEndEventPopup* EventEndEventPopup::Open(int amountOfRestarts, TypeGameEvent gameEvent) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<EventEndEventPopup>();
  if (popup) popup->SetData(amountOfRestarts, gameEvent);
  return popup;
}

void EventEndEventPopup::SetData(int amountOfRestarts, TypeGameEvent type) {
  gameEvent = type;
  traits = WorldRows::Of(type);
  // Clears the share part's state before a new card is awaited.
  share.Reset();
  // The world's share picture on a card: the card brings the share button and is what goes out.
  std::optional<engine::Sprite> picture;
  if (auto art = EventAssetsDB::Current()) picture = art->GetAssetByName("Share");
  // Without art, or without a "Share" asset in it, the general share icon serves both the window
  // and the card.
  if (!picture) picture = ArtList::GetSprite("ui/icons/share");
  if (auto* image = worldImage.get(); image && picture) image->sprite = picture;
  // The wait begins before the card is requested, so a card that is ready at once still finds the
  // popup waiting.
  share.WaitForCard();
  ShareManager::CreateCardOfCreature(picture, Localizator::Translate("EventEndEvent.Card"));
  // Counts of 0 and 1 keep the template's layout with the diamond row. From 2 on the row is hidden
  // and the message drops from 55 to -59, keeping its x.
  if (amountOfRestarts < 2) return;
  if (diamondRewardObject) diamondRewardObject->set_active(false);
  if (messageTextTransform)
    messageTextTransform->set_anchored_position({messageTextTransform->anchored_position().x, MessageWithoutRewardY});
}

// Sends the world's message and the previewed card, and leaves reward and statistics to the
// callback passed to ShareManager.
void EventEndEventPopup::PressConfirmShare() {
  share.ConfirmShare();
  const StoreItem* row = StoreItems::GetByNameKey(ShareManager::SharePriceRow);
  const LinkList& links = LinkList::Instance();
  const std::string key = fmt::format("{0}.EndEventPopup.ShareMessage", traits ? traits->TextKeyPrefix : "");
  // The result is the translated text followed by the two store links, each on its own line.
  const std::string message = Localizator::Translate(key) + "\n" +
                              links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay) + "\n" +
                              links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore);
  // Stays a default texture when the preview has no sprite; the share goes ahead regardless.
  engine::Texture texture;
  if (share.shareImageBigPreview && share.shareImageBigPreview->sprite)
    texture = share.shareImageBigPreview->sprite->texture;
  // The row is copied and the world captured by value, so the callback needs neither the catalogue
  // pointer nor a living popup.
  std::optional<StoreItem> price;
  if (row) price = *row;
  const TypeGameEvent type = gameEvent;
  ShareManager::Share("", message, texture, [price, type] {
    // A missing price row costs only the reward: the share is still counted in the player's and
    // the world's statistics.
    if (!price)
      engine::Log::errorf("EVENTS: the catalogue has no \"{}\" row; the share pays nothing",
                          ShareManager::SharePriceRow);
    else if (PlayerData::DataResources)
      PlayerData::DataResources->AddMoney(price->CountGoods, price->TypeMoney, true);
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
    // Looked up when the callback runs rather than captured, so a save replaced in the meantime
    // leaves no stale pointer.
    if (auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type))
      data->GetStatiscticDataSetter()->AddDwEventShareCount();
  });
}
