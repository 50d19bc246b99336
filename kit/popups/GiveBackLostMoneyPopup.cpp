/*
 * Builds the popup that lists returned coins and diamonds, and fills it in. The template's two
 * counters are made by one helper, which hands back the handles Init later uses to write the
 * amounts and to show or hide the rows. Init is to be called after opening, with both amounts. The
 * OK button leads to PressYes.
 */
#include "kit/popups/GiveBackLostMoneyPopup.h"

#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/GameHelper.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTemplates.h"

namespace {

// One counter: the currency's picture and the amount beside it.
void AddCounter(engine::RectTransform& window, const char* name, float y, const char* picture,
                engine::Handle<engine::GameObject>& row, engine::Handle<engine::Text>& amount) {
  auto* rect = engine::RectTransform::create(name, window.transform());
  rect->set_size({600, 110});
  rect->set_anchored_position({0, y});
  // The icon and the amount are children of the row and placed from its centre, so moving or
  // hiding the row takes both along.
  auto* icon = engine::RectTransform::create("Icon", rect->transform());
  icon->set_size({90, 90});
  icon->set_anchored_position({-220, 0});
  auto* image = icon->game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(picture);
  auto* label = engine::RectTransform::create("Amount", rect->transform());
  label->set_size({420, 110});
  label->set_anchored_position({60, 0});
  auto* text = label->game_object()->add_component<engine::Text>();
  text->font_size = 60;
  text->color = PopupTemplates::InkColor;
  text->alignment = engine::TextAlign::Left;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  // The row goes out beside its text because Init switches the whole row, picture included, and
  // not just the amount.
  row = rect->game_object()->handle();
  amount = engine::Handle<engine::Text>(text);
}

}  // namespace

void GiveBackLostMoneyPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<GiveBackLostMoneyPopup>(
      TemplatePath, {860, 760}, [](GiveBackLostMoneyPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "giveBackTitle", {0, 250}, {800, 200}, 44);
        AddCounter(window, "MoneyInfo", 60, "ui/currency/coin", popup.moneyInfo, popup.moneyText);
        AddCounter(window, "DiamondInfo", -80, "ui/currency/diamond", popup.diamondInfo, popup.diamondText);
        // The button's callback holds a handle and checks it, so a press after the popup is gone
        // does nothing.
        engine::Handle<GiveBackLostMoneyPopup> self(&popup);
        PopupTemplates::AddButton(window, "ok", {0, -260},
                                  [self] {
                                    if (self) self->PressYes();
                                  })
            ->game_object()
            ->set_name("Ok");
      });
}

// Writes both amounts first, then decides which rows show. Zero still counts as an amount:
// Init(1500, -1) shows the coins and hides the diamonds, while Init(0, 0) shows both rows. A row
// hidden by an earlier call comes back when its new amount is not negative.
void GiveBackLostMoneyPopup::Init(double money, double diamonds) {
  if (moneyText) moneyText->text = GameHelper::FormatPrice(money, true);
  if (diamondText) diamondText->text = GameHelper::FormatPrice(diamonds, true);
  if (moneyInfo) moneyInfo->set_active(money >= 0);
  if (diamondInfo) diamondInfo->set_active(diamonds >= 0);
}

void GiveBackLostMoneyPopup::OnOpenWindowComplete() {
  // The base would let the back key close it.
  OpenedEvent.invoke();
  // Cleared after the call, so a subscriber hears of one opening only.
  OpenedEvent.clear();
}
