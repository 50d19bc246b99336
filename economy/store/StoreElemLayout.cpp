/*
 * Assembles a product tile's objects and stores them in the handles StoreElem works through. The
 * two buy buttons lie on the same spot, and StoreElem shows one or the other. The `free` flag
 * decides who writes the texts: the store through StoreElem's handles for a paid row, or
 * LocalizeText components for a video row, whose handles are then emptied. Create does not call
 * Init, so the tile has no catalogue data when it is returned.
 */
#include "economy/store/StoreElemLayout.h"

#include "economy/ShopRowParts.h"
#include "economy/sinks/VideoAdButton.h"
#include "economy/store/FreeStoreElementAdditionalData.h"
#include "economy/store/StoreElem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/sound/TapSound.h"

namespace {

engine::GameObject* AddBuyButton(engine::RectTransform& parent, const char* name, const char* art,
                                 engine::Handle<StoreElem> tile, engine::Text** label) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  // Centred at 300 and 280 wide, the button spans 160 to 440 from the tile's centre, inside the
  // right edge at 470.
  rect->set_size({280, 120});
  rect->set_anchored_position({300, 0});
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(art);
  image->type = engine::ui::Image::Type::Sliced;
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  rect->game_object()->add_component<TapSound>();
  // Captures a handle, so a tap after the tile is gone does nothing. The same action serves both
  // buttons, and TryBuy tells them apart by the usable state.
  button->on_click.add([tile] {
    if (tile) tile->TryBuy();
  });
  *label =
      ShopRowParts::Label(*rect, "Price", {0, 0}, {260, 110}, 42, engine::Color::white(), engine::TextAlign::Center);
  return rect->game_object();
}

}  // namespace

StoreElem* StoreElemLayout::Create(engine::RectTransform& parent, const std::string& nameKey, engine::Vector2 position,
                                   bool free, TypeAdWarning placement) {
  auto* rect = engine::RectTransform::create("Tile " + nameKey, parent.transform());
  // Anchor and pivot are both top-centre, so `position` places the middle of the tile's top edge
  // relative to the middle of the parent's top edge.
  rect->set_anchors({0.5f, 1}, {0.5f, 1});
  rect->set_pivot({0.5f, 1});
  rect->set_size(TileSize);
  rect->set_anchored_position(position);
  auto* slot = rect->game_object()->add_component<engine::ui::Image>();
  slot->sprite = ArtList::GetSprite("ui/popup/slot");
  slot->type = engine::ui::Image::Type::Sliced;
  slot->raycast_target = false;
  // Has to sit on the same object as the StoreElem, because Init looks for it there when the
  // product is Free.
  if (free) rect->game_object()->add_component<FreeStoreElementAdditionalData>()->typeAdWarning = placement;
  auto* tile = rect->game_object()->add_component<StoreElem>();
  tile->nameKeyOfGoods = nameKey;
  engine::Handle<StoreElem> self(tile);

  auto* icon = engine::RectTransform::create("Icon", rect->transform());
  icon->set_size({110, 110});
  icon->set_anchored_position({-390, 18});
  auto* image = icon->game_object()->add_component<engine::ui::Image>();
  // Keeps the picture undistorted inside the square until StoreElem::RefreshImage fits the width
  // to its shape.
  image->preserve_aspect = true;
  image->raycast_target = false;
  tile->ico = engine::Handle<engine::ui::Image>(image);
  tile->moneyVisual = engine::Handle<engine::Text>(ShopRowParts::Label(
      *rect, "Count", {-390, -62}, {160, 60}, 40, PopupTemplates::InkColor, engine::TextAlign::Center));
  // Title and description stop short of the buy button at the tile's right.
  // The title has room for two lines, so a long name ("Small pouch of diamonds") keeps about its neighbours' size.
  tile->title = engine::Handle<engine::Text>(
      ShopRowParts::Label(*rect, "Title", {-55, 46}, {390, 88}, 42, PopupTemplates::InkColor));
  // Both text boxes end at -55 + 195 = 140, 20 short of the buy button's left edge at 160. The
  // title's box ends at 2 and this one starts at -4, so they do not overlap.
  tile->description = engine::Handle<engine::Text>(
      ShopRowParts::Label(*rect, "Description", {-55, -46}, {390, 84}, 30, {0.38f, 0.34f, 0.5f, 1}));

  engine::Text* usableLabel = nullptr;
  engine::Text* unusableLabel = nullptr;
  tile->buttonBuyAvailable = AddBuyButton(*rect, "Buy", PopupTemplates::ButtonArt, self, &usableLabel)->handle();
  tile->buttonBuyUnavailable = AddBuyButton(*rect, "Unavailable", "ui/buttons/grey", self, &unusableLabel)->handle();
  // The price is bound to the usable button's label alone, so RefreshPrice leaves the grey
  // button's words as they are.
  tile->price = engine::Handle<engine::Text>(usableLabel);
  if (free) {
    // A video tile's texts are the game's own.
    tile->title->game_object()->add_component<LocalizeText>()->Id = "freeDiamondTitle";
    tile->description->game_object()->add_component<LocalizeText>()->Id = "freeDiamondDescription";
    usableLabel->game_object()->add_component<LocalizeText>()->Id = "watchVideo";
    unusableLabel->game_object()->add_component<LocalizeText>()->Id = "noVideo";
    // A loaded video may still be out of reach: the placement's wait shows on the button.
    auto* buy = tile->buttonBuyAvailable->get_component<engine::RectTransform>();
    // Covers the same box as the caption, so the two must not show together; this one starts
    // hidden.
    engine::Text* wait =
        ShopRowParts::Label(*buy, "Wait", {0, 0}, {260, 110}, 42, engine::Color::white(), engine::TextAlign::Center);
    wait->game_object()->set_active(false);
    auto* video = buy->game_object()->add_component<VideoAdButton>();
    video->videoAdType = placement;
    // VideoAdButton gets the caption as its active region and the wait label as its inactive one,
    // with the label also serving as timer text.
    video->activeRegion = usableLabel->game_object()->handle();
    video->inactiveRegion = wait->game_object()->handle();
    video->timerText = engine::Handle<engine::Text>(wait);
    video->buttonImage = engine::Handle<engine::ui::Image>(buy->game_object()->get_component<engine::ui::Image>());
    video->stateSprites = {ArtList::GetSprite(PopupTemplates::ButtonArt), ArtList::GetSprite("ui/buttons/grey")};
    // Emptied so that StoreElem's refresh methods, which skip empty handles, cannot write store
    // texts over the localized ones.
    tile->title = {};
    tile->description = {};
    tile->price = {};
  } else {
    unusableLabel->game_object()->add_component<LocalizeText>()->Id = "Store.OffSale.Button";
  }
  // Starts in the unavailable look, with exactly one button active as SetUsable keeps it;
  // RefreshPrice for a paid row or CheckVideo for a video row switches it later.
  tile->buttonBuyUnavailable->set_active(true);
  tile->buttonBuyAvailable->set_active(false);
  return tile;
}
