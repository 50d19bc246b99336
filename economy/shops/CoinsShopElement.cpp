/*
 * Builds and runs one coin offer's tile. RegisterTemplate lays out the parts and stores handles to
 * them, SetData fills in what stays fixed for the offer, and Refresh updates the amount and locks
 * the button when it is zero. Two separate states hold back a tap: the button's interactable flag,
 * which follows the income, and `disabled`, which is set from a tap until Release or
 * AnimateFinished. Select only reports the tap through OnClicked; the listener does the
 * conversion.
 */
#include "economy/shops/CoinsShopElement.h"

#include <cmath>

#include "board/CoinFromBundle.h"
#include "core/PlayerData.h"
#include "core/settings/CurrencyChangeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/sound/TapSound.h"

namespace {

// The kit's label, breaking a text too long for its box into lines (a name of two words).
engine::Text* WrappedLabel(engine::RectTransform& rect, float fontSize, engine::Color color) {
  engine::Text* text = PlainWidgets::Label(rect, fontSize, color);
  text->wrap = true;
  return text;
}

}  // namespace

void CoinsShopElement::RegisterTemplate() {
  // Registered once; later calls leave the template as it is.
  if (engine::Templates::has(TemplatePath)) return;
  engine::Templates::register_template(TemplatePath, [](engine::GameObject& root) {
    root.set_name("CoinsOffer");
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_size(Size);
    auto* slot = root.add_component<engine::ui::Image>();
    slot->sprite = ArtList::GetSprite("ui/popup/slot");
    slot->type = engine::ui::Image::Type::Sliced;
    slot->raycast_target = false;
    auto* element = root.add_component<CoinsShopElement>();
    // The tap callback below outlives this builder, so it holds a handle and tests it before use.
    engine::Handle<CoinsShopElement> self(element);

    // The bought highlight lies over the whole tile and lets touches through.
    auto* highlight = PlainWidgets::Part("Highlight", &root.transform(), {0, 0}, Size);
    auto* glow = highlight->game_object()->add_component<engine::ui::Image>();
    glow->sprite = ArtList::GetSprite("ui/buttons/menu-glow");
    glow->raycast_target = false;
    auto* group = highlight->game_object()->add_component<engine::CanvasGroup>();
    // Starts invisible, and AnimateFinished returns it to this state after a purchase.
    group->set_alpha(0);
    group->blocks_raycasts = false;
    element->highlightImage = engine::Handle<engine::CanvasGroup>(group);

    element->nameText = engine::Handle<engine::Text>(WrappedLabel(
        *PlainWidgets::Part("Name", &root.transform(), {0, 165}, {280, 70}), 34, PopupTemplates::InkColor));
    // A name of two lines ("Мешочек монет") is set a little smaller to stay in its box.
    element->nameText->min_font_size = 28;
    element->iconParantRect =
        engine::Handle<engine::RectTransform>(PlainWidgets::Part("Icon", &root.transform(), {0, 60}, {130, 130}));

    auto* value = PlainWidgets::Part("Value", &root.transform(), {0, -40}, {280, 60});
    auto* money = value->game_object()->add_component<MoneyVisual>();
    auto* coin = PlainWidgets::Part("Coin", value->transform(), {-95, 0}, {56, 56});
    auto* coinImage = coin->game_object()->add_component<engine::ui::Image>();
    coinImage->preserve_aspect = true;
    coinImage->raycast_target = false;
    coinImage->sprite = MoneyVisual::CurrentCoinSprite();
    CoinFromBundle::AddTo(*coinImage);
    money->icoMoney = engine::Handle<engine::ui::Image>(coinImage);
    auto* amount = WrappedLabel(*PlainWidgets::Part("Amount", value->transform(), {25, 0}, {190, 60}), 40,
                                PopupTemplates::InkColor);
    amount->alignment = engine::TextAlign::Left;
    money->valueMoney = engine::Handle<engine::Text>(amount);
    element->goodsValueInfo = engine::Handle<MoneyVisual>(money);

    auto* buy = PlainWidgets::Part("Buy", &root.transform(), {0, -145}, {240, 100});
    auto* back = buy->game_object()->add_component<engine::ui::Image>();
    back->type = engine::ui::Image::Type::Sliced;
    // Both sprites are kept on the element, because SetEnabled swaps them whenever the income
    // starts or stops.
    element->unlockedButtonSprite = ArtList::GetSprite(PopupTemplates::ButtonArt);
    element->lockedButtonSprite = ArtList::GetSprite("ui/buttons/grey");
    back->sprite = element->unlockedButtonSprite;
    element->buyButtonBackImage = engine::Handle<engine::ui::Image>(back);
    auto* button = buy->game_object()->add_component<engine::Button>();
    // The background is the button's graphic and shares its object, which is how SetData finds the
    // button again.
    button->target_graphic = engine::Handle<engine::Graphic>(back);
    buy->game_object()->add_component<TapSound>();
    button->on_click.add([self] {
      if (self) self->Select();
    });
    auto* diamond = PlainWidgets::Part("Diamond", buy->transform(), {-70, 0}, {56, 56});
    auto* diamondImage = diamond->game_object()->add_component<engine::ui::Image>();
    diamondImage->sprite = ArtList::GetSprite("ui/currency/diamond");
    diamondImage->preserve_aspect = true;
    // The icon lies over the button, so it must not catch the tap meant for it.
    diamondImage->raycast_target = false;
    element->priceDiamondText = engine::Handle<engine::Text>(
        WrappedLabel(*PlainWidgets::Part("Price", buy->transform(), {25, 0}, {140, 90}), 44, engine::Color::white()));
  });
}

void CoinsShopElement::SetData(const BuyingCoinsDBItem& offer) {
  // The element keeps its own copy, so GetData and the later refreshes do not depend on the
  // catalogue's item.
  data = offer;
  // The template stores only the background image; the button is looked up on the same object, and
  // without it SetEnabled could change the sprite but not block taps.
  if (buyButtonBackImage)
    buyButtonComponent =
        engine::Handle<engine::Button>(buyButtonBackImage->game_object()->get_component<engine::Button>());
  if (priceDiamondText) priceDiamondText->set_text(std::to_string(data.Price));
  if (nameText) nameText->set_text(Localizator::Translate(data.ShopNameKey));
  if (iconParantRect) {
    // An offer without a picture is logged and still sold: name, price and amount do not depend on
    // it.
    if (auto sprite = ArtList::GetSprite(data.ShopIcon)) {
      auto* picture = engine::RectTransform::create("Picture", iconParantRect->transform());
      // Fills the 130 by 130 icon box, while preserve_aspect keeps the picture's proportions
      // within it.
      picture->stretch();
      picture->set_anchored_position({0, 0});
      auto* image = picture->game_object()->add_component<engine::ui::Image>();
      image->sprite = sprite;
      image->preserve_aspect = true;
      image->raycast_target = false;
    } else {
      engine::Log::errorf("STORE: coins offer \"{}\" has no picture \"{}\"", data.ShopNameKey, data.ShopIcon);
    }
  }
  // Puts a new tile in its resting state: no highlight, taps accepted.
  AnimateFinished();
}

// An income of 2.5 a second for 30 minutes gives 2.5 * 1800 = 4500. For a quarter of a minute, 15
// seconds, an income of 1.5 gives 22.5, rounded to 22, and one of 2.5 gives 37.5, rounded to 38. A
// product of 0.5 or less becomes 0, which leaves the offer locked.
double CoinsShopElement::GoodsValue(double incomePerSecond, float minutes) {
  const float seconds = minutes * 60.f;
  // The default rounding mode takes halves to the even neighbour.
  return std::nearbyint(incomePerSecond * static_cast<double>(seconds));
}

double CoinsShopElement::GetActualGoodsValue() const {
  // With no player resources the amount is 0, so Refresh locks the button instead of failing.
  if (!PlayerData::DataResources) return 0;
  return GoodsValue(
      PlayerData::DataResources->CoinsPerSecond().GetCPSforCurrency(CurrencyChangeController::GetCurrency()),
      data.Minuts);
}

// Changes the look and the button together, and leaves `disabled` alone: a tap being handled is a
// separate matter from having no income.
void CoinsShopElement::SetEnabled(bool enabled) {
  if (buyButtonBackImage) buyButtonBackImage->sprite = enabled ? unlockedButtonSprite : lockedButtonSprite;
  if (buyButtonComponent) buyButtonComponent->interactable = enabled;
}

// Called every second by the container, also during the bought highlight. It does not touch
// `disabled`, so a refresh cannot let a second tap through early.
void CoinsShopElement::Refresh() {
  goodsValue = GetActualGoodsValue();
  // Nothing to buy while the planets earn nothing.
  SetEnabled(goodsValue > 0);
  if (goodsValueInfo) goodsValueInfo->SetValue(GameHelper::FormatPrice(goodsValue, false), PopupTemplates::InkColor);
}

void CoinsShopElement::Select() {
  if (disabled) return;
  // Set before the event, because the listener may call Release while it runs; set afterwards, it
  // would undo that and the tile would take no more taps.
  disabled = true;
  OnClicked.invoke(this);
}

// Ends the bought state: the highlight goes and Select accepts the next tap. SetData uses it for
// the starting state too.
void CoinsShopElement::AnimateFinished() {
  if (highlightImage) highlightImage->set_alpha(0);
  disabled = false;
}
