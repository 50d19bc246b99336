/*
 * Builds the upgrades shop in code and runs it from opening to disposal. Open registers the
 * template, which lays out the title, the video offer and the list of rows, and then asks the
 * popup system for the popup. Initializing subscribes to the rows' buy events and draws them;
 * after that, scrolling tells rows whether they are in view and the fixed step keeps them up to
 * date. A purchase redraws every row, since they draw on the same money, while a failed one opens
 * a no-money popup on top. Paths that close the shop for another popup can come back through
 * ReopenShop.
 */
#include "economy/UpgradeShopPopup.h"

#include <cmath>

#include "board/GameController.h"
#include "board/IndicatorProgress.h"
#include "core/PlayerData.h"
#include "core/planets/ImprovementsDB.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/ImprovementsController.h"
#include "economy/MoneyVisual.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/ShopRowParts.h"
#include "economy/store/NoCoinsPopup.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/IMainScreen.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/DoubleCoinsPopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "services/QorvexaLocator.h"
#include "services/ads/DoubleMoneyManager.h"
#include "services/ads/RewardedPlacement.h"

namespace {

constexpr engine::Vector2 kWindow{1020, 1500};
constexpr engine::Vector2 kViewport{980, 1150};
constexpr float kListY = -135;
// The video offer between the title and the list; without it the list reaches up to the title.
constexpr float kVideoY = 540;
constexpr float kVideoWidth = 960;
constexpr float kVideoHeight = 140;
// The offer's bottom edge minus the list's top edge: 540 - 70 - (-135 + 575) = 30. Derived, so
// moving either part keeps ShowDoubleCoinsOffer right.
constexpr float kVideoGap = kVideoY - kVideoHeight / 2 - (kListY + kViewport.y / 2);
constexpr engine::Vector2 kRow{940, 230};
const engine::Color kGrey{0.38f, 0.34f, 0.5f, 1};

// The capsule kinds, both the interval and the regions, share the default picture, and so would a
// kind added without its own case.
const char* IconOf(TypeImprovement type) {
  switch (type) {
    case TypeImprovement::AutoCollectCoins:
      return "ui/icons/income";
    case TypeImprovement::StartCatLevel:
      return "ui/icons/plus";
    case TypeImprovement::MergeScale:
      return "ui/icons/upgrades";
    case TypeImprovement::Magnet:
      return "ui/icons/magnet";
    case TypeImprovement::AutoBurstBubble:
      return "ui/icons/timer";
    case TypeImprovement::Mutagen:
      return "ui/icons/mutagen";
    default:
      return "ui/icons/capsule";
  }
}

// The enum's number is the index, so the keys must stay in the enum's order and a new kind needs
// its key here. The ten keys cover values 0 to 9, with no check for a value beyond them.
const char* TitleKey(TypeImprovement type) {
  static constexpr const char* keys[] = {"CreatingCapsuleTime_Name",
                                         "AutoCollectCoins_Name",
                                         "StartCatLevel_Name",
                                         "MergeScale_Name",
                                         "Magnet_Name",
                                         "AutoBurstBubble_Name",
                                         "Mutagen_Name",
                                         "CapsuleRegion2_Name",
                                         "CapsuleRegion3_Name",
                                         "CapsuleRegion4_Name"};
  return keys[static_cast<int>(type)];
}

// Builds one row and hands its widgets to the element as handles. Only the title and icon are
// final here; the effect and description labels stay empty until the element's own refresh.
UpgradeShopElement* AddRow(engine::RectTransform& content, TypeImprovement type) {
  const std::string title = TitleKey(type);
  engine::RectTransform* rect = ShopRowParts::Row(content, title, kRow);
  // Cuts the five characters of "_Name", so "MergeScale_Name" gives "Row MergeScale". A key with
  // another ending would lose letters of its own.
  rect->game_object()->set_name("Row " + std::string(TitleKey(type)).substr(0, title.size() - 5));
  auto* row = rect->game_object()->add_component<UpgradeShopElement>();
  row->typeImprovement = type;
  row->canvasGroup = engine::Handle<engine::CanvasGroup>(rect->game_object()->add_component<engine::CanvasGroup>());
  row->iconImprovement =
      engine::Handle<engine::ui::Image>(ShopRowParts::Picture(*rect, "Icon", {-375, 0}, {150, 150}, IconOf(type)));
  engine::Text* name = ShopRowParts::Label(*rect, "Title", {-50, 70}, {480, 60}, 42, PopupTemplates::InkColor);
  name->set_text(Localizator::Translate(title));
  row->titleUpgradeText = engine::Handle<engine::Text>(name);
  row->infoUpgradeText = engine::Handle<engine::Text>(
      ShopRowParts::Label(*rect, "Info", {-50, 10}, {480, 56}, 40, {0.15f, 0.5f, 0.25f, 1}));
  row->descriptionUpgradeText =
      engine::Handle<engine::Text>(ShopRowParts::Label(*rect, "Description", {-50, -62}, {480, 84}, 28, kGrey));
  engine::Handle<UpgradeShopElement> self(row);
  row->improvementBuyButton = engine::Handle<MoneyVisual>(
      ShopRowParts::MoneyButton(*rect, "Buy", {330, -20}, {240, 110}, PopupTemplates::ButtonArt, [self] {
        if (self) self->Buy();
      }));
  engine::Text* count = ShopRowParts::CountBadge(*rect, {430, 40});
  // The badge is the parent of the number's text, so switching the parent hides both together. It
  // starts hidden, as does the attention mark below.
  row->information = count->transform()->parent()->game_object()->handle();
  row->informationText = engine::Handle<engine::Text>(count);
  row->information->set_active(false);
  engine::GameObject* mark = ShopRowParts::Attention(*rect, {-440, 85});
  mark->set_active(false);
  row->attention = mark->handle();
  return row;
}

// Without an ads plugin the answer is false, which keeps the offer hidden.
bool VideoLoaded() {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  return ads && ads->IsRewardedVideoLoaded();
}

// A free function rather than a method, so other popups can hold it as a handler after the shop
// that added it is gone. It does nothing when there is no main screen.
void ReopenShop() {
  if (IMainScreen* gui = IMainScreen::Instance()) gui->OpenUpgradesStorePopup();
}

}  // namespace

// The early return makes repeated calls harmless, so Open can call this each time. The builder
// passed below fills the popup's handles, which the other methods test before use.
void UpgradeShopPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<UpgradeShopPopup>(
      TemplatePath, kWindow, [](UpgradeShopPopup& popup, engine::RectTransform& window) {
        engine::Handle<UpgradeShopPopup> self(&popup);
        PopupTemplates::AddText(window, "upgradesTitle", {0, 675}, {760, 100}, 60);
        ShopRowParts::CloseButton(window, {440, 675}, [self] {
          if (self) self->PressNo();
        });
        engine::Button* video = ShopRowParts::Button(window, "DoubleCoins", {0, kVideoY}, {kVideoWidth, kVideoHeight},
                                                     "ui/buttons/yellow", [self] {
                                                       if (self) self->BuyDoubleCoins();
                                                     });
        auto* videoRect = video->game_object()->get_component<engine::RectTransform>();
        ShopRowParts::Picture(*videoRect, "Video", {-kVideoWidth / 2 + 80, 0}, {110, 110}, "ui/icons/video");
        // One line right of the icon, a little smaller for a long translation.
        popup.doubleCoinsText =
            engine::Handle<engine::Text>(ShopRowParts::Label(*videoRect, "Text", {65, 0}, {kVideoWidth - 180, 130}, 38,
                                                             engine::Color::white(), engine::TextAlign::Center));
        popup.doubleCoinsText->wrap = false;
        popup.doubleCoinsText->min_font_size = 28;
        // White on yellow reads only with a rim.
        popup.doubleCoinsText->outline = {0.45f, 0.25f, 0.f, 0.9f};
        popup.doubleCoinsBuyButton = video->game_object()->handle();

        engine::ScrollRect* scroll = ShopRowParts::ScrollList(window, {0, kListY}, kViewport);
        popup.scrollRect = engine::Handle<engine::ScrollRect>(scroll);
        // The controller's list sets both which kinds get a row and their order from top to
        // bottom.
        for (TypeImprovement type : ImprovementsController::improvements)
          popup.improvements.emplace_back(AddRow(*scroll->content, type));
      });
}

UpgradeShopPopup* UpgradeShopPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<UpgradeShopPopup>();
}

// Runs the first draw and connects the rows. The subscriptions are made with this popup as owner,
// which is the key Disposing uses to remove them.
void UpgradeShopPopup::Initializing() {
  // Counted afresh at each opening; without the reset, the badges of the previous opening would be
  // added to these.
  HasSeenNotifications = 0;
  if (doubleCoinsText) doubleCoinsText->set_text(Localizator::Translate("NewBalanceDoubleCoin.Description"));
  engine::Handle<UpgradeShopPopup> self(this);
  for (const auto& handle : improvements) {
    UpgradeShopElement* row = handle.get();
    if (!row) continue;
    row->BuyFailedEvent.add(this, [self](const ImprovementLevelInfo& level) {
      if (self) self->BuyFailedHandler(level);
    });
    row->BuySuccessEvent.add(this, [self] {
      if (self) self->RefreshAllElements();
    });
    row->Refresh();
    if (row->RefreshNotification()) ++HasSeenNotifications;
  }
  // Offered only when double income is not already running and a video is ready. This is decided
  // at opening; the periodic refresh redraws rows and does not ask again.
  ShowDoubleCoinsOffer(!DoubleCoinsTimer::Current() && VideoLoaded());
}

// Resizes the list around the offer with its bottom edge fixed. Hidden, grow is 140 + 30 = 170, so
// the height becomes 1320 and the centre moves up by half of that, from -135 to -50. The top is
// then -50 + 660 = 610, where the offer's top was, and the bottom stays at -710.
void UpgradeShopPopup::ShowDoubleCoinsOffer(bool shown) {
  if (doubleCoinsBuyButton) doubleCoinsBuyButton->set_active(shown);
  engine::RectTransform* view =
      scrollRect ? scrollRect->game_object()->get_component<engine::RectTransform>() : nullptr;
  if (!view) return;
  const float grow = shown ? 0 : kVideoHeight + kVideoGap;
  view->set_size({kViewport.x, kViewport.y + grow});
  view->set_anchored_position({0, kListY + grow / 2});
}

void UpgradeShopPopup::Show() {
  BasePopup::Show();
  // The scroll position is changed only when there are new improvements to show.
  if (ImprovementsController::HasNewImprovements() && scrollRect) scrollRect->set_vertical_normalized_position(0);
  RefreshAllElements();
}

// Rows count as seen only from here on, once the window has fully opened.
void UpgradeShopPopup::OnOpenWindowComplete() {
  BasePopup::OnOpenWindowComplete();
  if (scrollRect && !listening) {
    // Set before subscribing so that a second call cannot add the scroll handler twice.
    listening = true;
    engine::Handle<UpgradeShopPopup> self(this);
    scrollRect->on_value_changed.add(this, [self](engine::Vector2) {
      if (self) self->HandleScroll();
    });
  }
  // Rows in view at the start are reported without waiting for the player to scroll.
  HandleScroll();
}

void UpgradeShopPopup::HandleScroll() {
  // Layout has to be current before the visibility test, or it would compare rectangles from
  // before the latest resize or scroll.
  engine::RectTransform::force_update_canvases();
  for (const auto& handle : improvements) {
    UpgradeShopElement* row = handle.get();
    // A hidden row is skipped altogether, so it is told neither that it is visible nor that it is
    // not.
    if (!row || !row->game_object()->active_self()) continue;
    auto* rect = row->game_object()->get_component<engine::RectTransform>();
    row->SetVisible(scrollRect && rect && scrollRect->is_visible(*rect, true));
  }
}

void UpgradeShopPopup::RefreshAllElements() {
  for (const auto& row : improvements)
    if (row) row->Refresh();
}

void UpgradeShopPopup::fixed_update() {
  // Prices and affordability follow the income, refreshed every third whole second.
  if (static_cast<long long>(std::floor(engine::Time::fixed_time())) % 3 == 0) RefreshAllElements();
}

void UpgradeShopPopup::BuyFailedHandler(const ImprovementLevelInfo& level) {
  // Over the shop, which stays open.
  if (level.TypeMoney == TypeMoney::Diamond)
    NoDiamondsPopup::Open();
  else
    NoCoinsPopup::Open();
}

// Closes first, so the shop is not left under the new popup. Either answer opens it again.
void UpgradeShopPopup::CallNoCoinsPopup() {
  Close();
  if (NoCoinsPopup* popup = NoCoinsPopup::Open()) {
    popup->YesEvent.add(&ReopenShop);
    popup->NoEvent.add(&ReopenShop);
  }
}

void UpgradeShopPopup::CallNoDiamondsPopup() {
  Close();
  // Here only the No answer leads back to the shop.
  if (NoDiamondsPopup* popup = NoDiamondsPopup::Open()) popup->NoEvent.add(&ReopenShop);
}

void UpgradeShopPopup::BuyDoubleCoins() {
  if (PlayerData::DataVideoAds) PlayerData::DataVideoAds->CheckSizeOfAray(typeAdWarning);
  RewardedPlacement placement;
  placement.key = typeAdWarning;
  placement.hasQuota = false;
  // Before its first-time warning, the video is sold only over no other popup than the shop.
  placement.warningMaxOpenPopups = 1;
  engine::Handle<UpgradeShopPopup> self(this);
  // Runs when the placement grants the reward, which may be after the shop has gone, hence the
  // handle check.
  placement.grant = [self] {
    if (self) self->AdRewardShowedHandler();
  };
  placement.Press();
}

// The popup can be null, so only the return handlers depend on it; the quest step, hiding the
// offer and closing happen either way.
void UpgradeShopPopup::AdRewardShowedHandler() {
  if (DoubleCoinsPopup* popup = DoubleMoneyManager::GrantDoubleCoins()) {
    popup->YesEvent.add(&ReopenShop);
    popup->NoEvent.add(&ReopenShop);
  }
  QuestProgress::TrackProgress(QuestType::BuyUpgrades, 1);
  ShowDoubleCoinsOffer(false);
  Close();
}

void UpgradeShopPopup::Close() {
  BasePopup::Close();
  // Follows the base close, so every path that closes the shop through this method also refreshes
  // the improvements.
  ImprovementsController::Refresh();
}

// Reads the rows before the base call; what follows uses only locals and global instances, not
// this popup's members.
void UpgradeShopPopup::OnCloseWindowComplete() {
  IMainScreen* gui = IMainScreen::Instance();
  bool intervalBought = false;
  for (const auto& row : improvements)
    if (row && row->typeImprovement == TypeImprovement::CreatingCapsuleTime) intervalBought = row->IsBought();
  BasePopup::OnCloseWindowComplete();
  // The capsule indicator shows the old interval turning into the new one.
  if (intervalBought)
    if (GameController* board = GameController::Instance())
      if (IndicatorProgress* indicator = board->capsuleIndicator.get()) indicator->ShowAnimation();
  if (gui) gui->RefreshUsersPathButtons();
}

// Undoes the subscriptions of Initializing and OnOpenWindowComplete, so no row or scroll view
// keeps a handler for a disposed popup.
void UpgradeShopPopup::Disposing() {
  for (const auto& row : improvements)
    if (row) {
      row->BuyFailedEvent.remove_all_of(this);
      row->BuySuccessEvent.remove_all_of(this);
    }
  if (scrollRect) scrollRect->on_value_changed.remove_all_of(this);
}
