/*
 * Creates the store window's objects and hands them out as handles, so that the popup and its
 * containers can reach them. Build makes the title, the close button and the scroll view, then
 * runs the four section builders; the order of those calls is the order of the sections on screen.
 * Boosters, sales and coins get a container component on their section, while the popup holds the
 * diamonds section itself. Tiles receive just their name key here; their catalogue data arrives
 * when StoreElem::Init runs.
 */
#include "economy/store/StoreDiamondPopupLayout.h"

#include <string>

#include "economy/shops/CoinsShopContainer.h"
#include "economy/shops/CoinsShopElement.h"
#include "economy/sinks/RewardStoreLootBox.h"
#include "economy/store/BoostersInappContainer.h"
#include "economy/store/SaleInappsContainer.h"
#include "economy/store/StoreDiamondPopup.h"
#include "economy/store/StoreElem.h"
#include "economy/store/StoreElemLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"

namespace {

// Height of the visible part of the list, and the content's height until its fitter measures the
// sections.
constexpr float kViewportHeight = 1260;
// The title is 75 high (90 less the spacing) with a gap of 15 below it, which makes the 90. With
// tiles of 200, a section of three is 75 + 3 * (15 + 200) + 15 of bottom padding = 735.
constexpr float kHeader = 90;
constexpr float kSpacing = 15;

// A section of the list: its title over its rows, as tall as they are; a row every 215 under a title of 90.
engine::RectTransform* AddSection(engine::RectTransform& content, const char* name, const char* titleKey) {
  auto* section = engine::RectTransform::create(name, content.transform());
  // The height is a start value: Build turns on child_control_height for the list, which then
  // sizes the section from its rows.
  section->set_size({960, kHeader});
  auto* rows = section->game_object()->add_component<engine::VerticalLayoutGroup>();
  rows->child_alignment = engine::TextAnchor::UpperCenter;
  rows->spacing = kSpacing;
  rows->padding.bottom = kSpacing;
  PopupTemplates::AddText(*section, titleKey, {0, 0}, {900, kHeader - kSpacing}, 46)->game_object()->set_name("Title");
  return section;
}

// The exclamation mark on a tile's top-left corner, hidden until the tile is first seen.
engine::GameObject* AddAttention(StoreElem& tile) {
  // The offset counts from the tile's centre. Half a tile is 470 by 100, so a mark of 70 at (-440,
  // 70) reaches 5 past the left and top edges.
  auto* rect = tile.game_object()->get_component<engine::RectTransform>();
  auto* mark = PopupTemplates::AddPicture(*rect, "Attention", {-440, 70}, {70, 70}, "ui/icons/exclamation");
  mark->game_object()->set_active(false);
  return mark->game_object();
}

void BuildBoosters(StoreDiamondPopup& popup, engine::RectTransform& content) {
  auto* section = AddSection(content, "Boosters", "storeBoostersTitle");
  auto* boosters = section->game_object()->add_component<BoostersInappContainer>();
  popup.boostersInappContainer = engine::Handle<BoostersInappContainer>(boosters);

  // The zero position has no effect on the final place: the section's layout group stacks the
  // tiles in the order they are created.
  StoreElem* megaTap = StoreElemLayout::Create(*section, "megatap", {0, 0});
  boosters->megaTapStoreElement = engine::Handle<StoreElem>(megaTap);
  boosters->megaTapAttention = AddAttention(*megaTap)->handle();

  StoreElem* pack = StoreElemLayout::Create(*section, "creatures.pack.1", {0, 0});
  boosters->creaturesPackElement = engine::Handle<StoreElem>(pack);
  boosters->creaturesPackIcon = pack->ico;
  for (auto& sprite : boosters->creaturesPackSprites) sprite = ArtList::GetSprite("board/pack-box");
  boosters->creaturesPackAttention = AddAttention(*pack)->handle();

  // Unlike the two tiles above, this one is given to the container as its separate buttons, not as
  // a StoreElem.
  StoreElem* noAds = StoreElemLayout::Create(*section, "noads", {0, 0});
  boosters->noAdsStoreButton = noAds->buttonBuyAvailable;
  boosters->noAdsUnavailableBuyButton = noAds->buttonBuyUnavailable;
  boosters->noAdsStoreElemButton =
      engine::Handle<engine::Button>(noAds->buttonBuyAvailable->get_component<engine::Button>());
  // The bought look stands where the buy button was.
  auto* tileRect = noAds->game_object()->get_component<engine::RectTransform>();
  auto* bought = engine::RectTransform::create("Bought", tileRect->transform());
  // Size and position repeat those in StoreElemLayout's AddBuyButton, so a change there has to be
  // made here too.
  bought->set_size({280, 120});
  bought->set_anchored_position({300, 0});
  PopupTemplates::AddPicture(*bought, "Check", {-100, 0}, {70, 70}, "ui/icons/check");
  PopupTemplates::AddText(*bought, "storeBought", {35, 0}, {200, 100}, 40);
  bought->game_object()->set_active(false);
  boosters->noAdsBoughtButton = bought->game_object()->handle();
}

void BuildSales(StoreDiamondPopup& popup, engine::RectTransform& content) {
  auto* section = AddSection(content, "Sales", "storeSalesTitle");
  auto* sales = section->game_object()->add_component<SaleInappsContainer>();
  popup.saleInappsContainer = engine::Handle<SaleInappsContainer>(sales);

  // The buy button is 120 high and ends 60 below the tile's centre; the timer, 40 high at -80,
  // fills the strip from there to the tile's bottom edge at -100.
  StoreElem* offer = StoreElemLayout::Create(*section, "offernoads", {0, 0});
  sales->offerStoreElement = engine::Handle<StoreElem>(offer);
  sales->offerAttention = AddAttention(*offer)->handle();
  // The sale's time left under its buy button.
  sales->offerStoreElementTimerText = engine::Handle<engine::Text>(PopupTemplates::AddPlainText(
      *offer->game_object()->get_component<engine::RectTransform>(), "Timer", {300, -80}, {280, 40}, 30));

  StoreElem* chest = StoreElemLayout::Create(*section, "strangechest", {0, 0});
  sales->strangeChestStoreElement = engine::Handle<StoreElem>(chest);
  sales->strangeChestAttention = AddAttention(*chest)->handle();
}

void BuildDiamonds(StoreDiamondPopup& popup, engine::RectTransform& content) {
  auto* section = AddSection(content, "Diamonds", "storeDiamondsTitle");
  popup.diamondsContainer = engine::Handle<engine::RectTransform>(section);
  // The `true` makes Create add the FreeStoreElementAdditionalData component; StoreElem::Init
  // throws for a Free product without it.
  StoreElemLayout::Create(*section, "Diamond_Free", {0, 0}, true, TypeAdWarning::DiamondsStore);
  for (int i = 1; i <= 6; ++i) StoreElemLayout::Create(*section, "diamonds.pack." + std::to_string(i), {0, 0});
  auto* safe = StoreElemLayout::Create(*section, "safebox", {0, 0});
  // The safe's tile shows what the safe is worth instead of the row's amount.
  popup.diamondsInSafe = safe->moneyVisual;
  // Cleared after the popup has its copy. Init writes the row's amount through this handle and
  // hides the text when the amount is zero, which would replace or hide the safe's figure.
  safe->moneyVisual = {};
  // The free chest, once every four hours.
  RewardStoreLootBox::Build(*section, {0, 0});
}

void BuildCoins(StoreDiamondPopup& popup, engine::RectTransform& content) {
  auto* section = AddSection(content, "Coins", "storeCoinsTitle");
  auto* row = engine::RectTransform::create("Offers", section->transform());
  // The row has no cards yet, so its height is given here as that of one coin card.
  row->set_size({940, CoinsShopElement::Size.y});
  auto* offers = row->game_object()->add_component<engine::HorizontalLayoutGroup>();
  offers->child_alignment = engine::TextAnchor::UpperCenter;
  offers->spacing = 20;
  auto* coins = section->game_object()->add_component<CoinsShopContainer>();
  coins->containerTransform = engine::Handle<engine::RectTransform>(row);
  popup.coinsShopContainer = engine::Handle<CoinsShopContainer>(coins);
}

}  // namespace

void StoreDiamondPopupLayout::Build(StoreDiamondPopup& popup, engine::RectTransform& window) {
  PopupTemplates::AddText(window, "storeTitle", {0, 700}, {800, 100}, 60);
  PopupTemplates::AddClose(popup, window, {440, 700});

  auto* view = engine::RectTransform::create("Scroll", window.transform());
  view->set_size({980, kViewportHeight});
  view->set_anchored_position({0, -40});
  // Fully transparent, so it draws nothing, but it gives the view a graphic that pointers can hit.
  // The tiles' slots and icons have raycasts off, so a drag that starts on them can land here.
  view->game_object()->add_component<engine::ui::Image>()->color = {1, 1, 1, 0};
  auto* scroll = view->game_object()->add_component<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movement_type = engine::ScrollRect::MovementType::Clamped;
  popup.scroller = engine::Handle<engine::ScrollRect>(scroll);

  auto* content = engine::RectTransform::create("Content", view->transform());
  // Stretched across the view and hung from its top edge: with the pivot at the top, the list
  // grows downwards as sections get taller, and position 0 shows its start.
  content->set_anchors({0, 1}, {1, 1});
  content->set_pivot({0.5f, 1});
  content->set_size_delta({0, kViewportHeight});
  content->set_anchored_position({0, 0});
  // Sections take their rows' height; the list takes its sections'.
  auto* sections = content->game_object()->add_component<engine::VerticalLayoutGroup>();
  sections->child_alignment = engine::TextAnchor::UpperCenter;
  // Lets a section's height follow its own rows; without it the sections would keep the 90 they
  // were created with and their rows would overlap.
  sections->child_control_height = true;
  content->game_object()->add_component<engine::ContentSizeFitter>()->vertical_fit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = engine::Handle<engine::RectTransform>(content);
  popup.contentTransform = scroll->content;

  BuildBoosters(popup, *content);
  BuildSales(popup, *content);
  BuildDiamonds(popup, *content);
  BuildCoins(popup, *content);
}
