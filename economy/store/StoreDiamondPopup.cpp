#include "economy/store/StoreDiamondPopup.h"

#include <cmath>

#include "core/PlayerData.h"
#include "economy/StoreController.h"
#include "economy/store/StoreElem.h"
#include "economy/store/StoreElemLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/GuiController.h"
#include "ui/art/ArtList.h"
#include "ui/localization/LocalizeText.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/PopupTemplates.h"

namespace {

constexpr float kViewportHeight = 1260;
constexpr float kHeader = 90;
constexpr float kRow = 215;

// A section of the list: its title and a node for its rows, top-anchored at `top`; answers the node.
engine::RectTransform* AddSection(engine::RectTransform& content, const char* name, const char* titleKey, float top,
                                  float rows) {
  auto* section = engine::RectTransform::create(name, content.transform());
  section->set_anchors({0.5f, 1}, {0.5f, 1});
  section->set_pivot({0.5f, 1});
  section->set_size({960, kHeader + rows * kRow});
  section->set_anchored_position({0, -top});
  auto* title = PopupTemplates::AddText(*section, titleKey, {0, 0}, {900, kHeader}, 46);
  auto* titleRect = title->game_object()->get_component<engine::RectTransform>();
  titleRect->set_anchors({0.5f, 1}, {0.5f, 1});
  titleRect->set_pivot({0.5f, 1});
  titleRect->set_anchored_position({0, 0});
  return section;
}

}  // namespace

void StoreDiamondPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<StoreDiamondPopup>(
      TemplatePath, {1020, 1560}, [](StoreDiamondPopup& popup, engine::RectTransform& window) {
        engine::Handle<StoreDiamondPopup> self(&popup);
        PopupTemplates::AddText(window, "storeTitle", {0, 700}, {800, 100}, 60);
        auto* close = engine::RectTransform::create("Close", window.transform());
        close->set_size({110, 110});
        close->set_anchored_position({440, 700});
        auto* closeImage = close->game_object()->add_component<engine::ui::Image>();
        closeImage->sprite = ArtList::GetSprite("ui/icons/close");
        closeImage->preserve_aspect = true;
        auto* closeButton = close->game_object()->add_component<engine::Button>();
        closeButton->target_graphic = engine::Handle<engine::Graphic>(closeImage);
        closeButton->on_click.add([self] {
          if (self) self->PressNo();
        });

        auto* view = engine::RectTransform::create("Scroll", window.transform());
        view->set_size({980, kViewportHeight});
        view->set_anchored_position({0, -40});
        view->game_object()->add_component<engine::ui::Image>()->color = {1, 1, 1, 0.01f};
        auto* scroll = view->game_object()->add_component<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->movement_type = engine::ScrollRect::MovementType::Clamped;
        popup.scroller = engine::Handle<engine::ScrollRect>(scroll);

        // Boosters and no-ads on top, the diamonds in the middle, the coins at the bottom.
        const float boostersRows = 1, diamondsRows = 8, coinsRows = 1;
        const float height = 3 * kHeader + (boostersRows + diamondsRows + coinsRows) * kRow;
        auto* content = engine::RectTransform::create("Content", view->transform());
        content->set_anchors({0, 1}, {1, 1});
        content->set_pivot({0.5f, 1});
        content->set_size_delta({0, height});
        content->set_anchored_position({0, 0});
        scroll->content = engine::Handle<engine::RectTransform>(content);
        popup.contentTransform = scroll->content;

        float top = 0;
        auto* boosters = AddSection(*content, "Boosters", "storeBoostersTitle", top, boostersRows);
        popup.boostersInappContainer = engine::Handle<engine::RectTransform>(boosters);
        StoreElemLayout::Create(*boosters, "noads", {0, -kHeader});
        top += kHeader + boostersRows * kRow;

        auto* diamonds = AddSection(*content, "Diamonds", "storeDiamondsTitle", top, diamondsRows);
        popup.diamondsContainer = engine::Handle<engine::RectTransform>(diamonds);
        StoreElemLayout::Create(*diamonds, "Diamond_Free", {0, -kHeader}, true, TypeAdWarning::DiamondsStore);
        for (int i = 1; i <= 6; ++i)
          StoreElemLayout::Create(*diamonds, "diamonds.pack." + std::to_string(i), {0, -kHeader - i * kRow});
        auto* safe = StoreElemLayout::Create(*diamonds, "safebox", {0, -kHeader - 7 * kRow});
        // The safe's tile shows what the safe is worth instead of the row's amount.
        popup.diamondsInSafe = safe->moneyVisual;
        safe->moneyVisual = {};
        top += kHeader + diamondsRows * kRow;

        auto* coins = AddSection(*content, "Coins", "storeCoinsTitle", top, coinsRows);
        popup.coinsShopContainer = engine::Handle<engine::RectTransform>(coins);
      });
}

std::vector<engine::Handle<StoreElem>> StoreDiamondPopup::Tiles() const {
  std::vector<engine::Handle<StoreElem>> tiles;
  for (StoreElem* tile : game_object()->get_components_in_children<StoreElem>(true))
    if (tile->game_object()->active_self()) tiles.emplace_back(tile);
  return tiles;
}

void StoreDiamondPopup::Initializing() {
  if (GuiController* gui = GuiController::Instance())
    if (TopPanelInfo* top = gui->GetTopPanel()) top->SetAsMain(true);
  for (const auto& tile : Tiles())
    if (tile) {
      tile->Init();
      tile->RefreshImage();
    }
  IStoreLogic& store = StoreController::Instance();
  store.SetSounds(fineBuySound, badBuySound);
  engine::Handle<StoreDiamondPopup> self(this);
  completeToken = store.BuyCompliteEvent.add([self](int count, TypeMoney typeMoney, const std::string& id) {
    if (self) self->BuyComplite(count, typeMoney, id);
  });
  RefreshDiamondsInSafe();
  if (IPopupController* popups = PopupSystem::Instance())
    popups->OnAmountActivePopupsChangingEvent().add(this, [self] {
      if (self) self->RefreshDiamondsInSafe();
    });
  Step();
}

void StoreDiamondPopup::RefreshDiamondsInSafe() {
  if (diamondsInSafe && PlayerData::DataResources)
    diamondsInSafe->set_text(std::to_string(PlayerData::DataResources->DiamondsInSafe()));
}

void StoreDiamondPopup::BuyComplite(int count, TypeMoney typeMoney, const std::string& id) {
  // The specials are granted by the store's own handler, open store or not.
  if (id != "Diamond_Free" || !PlayerData::DataResources) return;
  PlayerData::DataResources->AddMoney(count, typeMoney, false);
  PlayerData::DataResources->AddDiamondsInSafe(count);
  RefreshDiamondsInSafe();
  // The store's handler saved before this grant: without a save of its own the diamond waits for the next one.
  PlayerData::Save(true);
}

void StoreDiamondPopup::OpenToDiamonds() {
  pos = PlayerData::DataProgress && PlayerData::DataProgress->HasUnlockedBoosters() ? DiamondsPosition : 1.f;
}

void StoreDiamondPopup::OpenToBoosters() { pos = 1; }

void StoreDiamondPopup::OpenToCoins() {
  // The event worlds' amber sections come with their stores; without one the coins are at the bottom.
  pos = 0;
}

void StoreDiamondPopup::Show() {
  alligned = false;
  BasePopup::Show();
}

void StoreDiamondPopup::Close() {
  if (completeToken) StoreController::Instance().BuyCompliteEvent.remove(std::exchange(completeToken, 0));
  BasePopup::Close();
}

void StoreDiamondPopup::update() { Step(); }

void StoreDiamondPopup::Step() {
  if (alligned || !scroller) return;
  if (std::abs(scroller->vertical_normalized_position() - pos) > 0.01f)
    scroller->set_vertical_normalized_position(pos);
  else
    alligned = true;
}

void StoreDiamondPopup::Disposing() {
  if (completeToken) StoreController::Instance().BuyCompliteEvent.remove(std::exchange(completeToken, 0));
  if (IPopupController* popups = PopupSystem::Instance())
    popups->OnAmountActivePopupsChangingEvent().remove_all_of(this);
  if (GuiController* gui = GuiController::Instance()) gui->Refresh(false);
}
