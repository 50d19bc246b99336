/*
 * Fills texts from translation keys, lays out the share popup's window, shares a picture and names
 * a reward planet's art. Sharing takes two steps: SharePicture asks for a card, and a listener on
 * the static ShareTexturePreparedEvent passes the card's texture to the share sheet. Nothing here
 * keeps state between calls apart from that listener.
 */
#include "events/world/popups/EventPopupParts.h"

#include "engine/core/GameObject.h"
#include "events/framework/WorldRows.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/share/ShareManager.h"

namespace EventPopupParts {

void SetKey(engine::Text& text, const std::string& key) {
  if (auto* localized = text.game_object()->get_component<LocalizeText>()) {
    localized->SetId(key);
  } else {
    text.set_text(Localizator::Translate(key));
  }
}

engine::ui::Image* AddSharePreview(BasePopup& popup, engine::RectTransform& window, const std::string& titleKey,
                                   std::function<void()> onShare) {
  PopupTemplates::AddText(window, titleKey, {0, 340}, {740, 100}, 50);
  engine::ui::Image* preview = PopupTemplates::AddPicture(window, "SharePreview", {0, 90}, {360, 360}, "ui/popup/rays");
  PopupTemplates::AddButton(window, "share", {0, -190}, std::move(onShare))->game_object()->set_name("Share");
  PopupTemplates::AddOk(popup, window, {0, -330});
  return preview;
}

void SharePicture(const std::optional<engine::Sprite>& picture, const std::string& message,
                  std::function<void()> shared) {
  // The listener goes with the first card drawn.
  auto owner = std::make_shared<int>(0);
  // Added before the card is asked for, so a card announced from within CreateCardOfCreature is
  // not missed. The int is just a unique key for the removal; the listener's own copy of the
  // pointer keeps its address from being reused while the listener is registered.
  ShareManager::ShareTexturePreparedEvent.add(owner.get(), [owner, message, shared](const engine::Sprite& card) {
    ShareManager::ShareTexturePreparedEvent.remove_all_of(owner.get());
    ShareManager::Share("", message, card.texture, shared);
  });
  ShareManager::CreateCardOfCreature(picture, "");
}

std::string RewardPlanetArt(TypeGameEvent type) {
  const WorldTraits* traits = WorldRows::Of(type);
  // The raptors' planet for a value outside the worlds.
  return "planets/planet_" + std::to_string(traits ? traits->RewardPlanetId : RaptorsWorldRow::Traits.RewardPlanetId);
}

}  // namespace EventPopupParts
