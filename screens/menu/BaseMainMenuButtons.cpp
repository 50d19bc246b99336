/*
 * Builds the bottom menu in code and registers it as a template under TemplatePath. The builder
 * sets up the row, adds the component with the tap actions and then creates five buttons, whose
 * handles it stores in BaseMainMenuButtons. MenuButton makes the common structure, including the
 * badge, and AddOffer then reworks the quick buy button, relying on the child names that
 * MenuButton gave. Within a button the order of creation matters, since later children are drawn
 * over earlier ones.
 */
#include "screens/menu/BaseMainMenuButtons.h"

#include <functional>
#include <string>

#include "board/CoinFromBundle.h"
#include "economy/MoneyVisual.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/widgets/AnimateButton.h"
#include "screens/menu/MainMenuButtonMethods.h"

namespace {

using engine::Vector2;

constexpr float kButtonSize = 190;

// The badge: a count or "!" on the small dot, and the red dot above it.
UINotification* Badge(engine::Transform* parent) {
  // The badge hangs on the parent's top right corner, 28 units inwards on both axes: on a body of
  // 190 that is the point 162, 162 from the lower left.
  auto* rect = PlainWidgets::Part("Notification", parent, {1, 1}, {-28, -28}, {64, 64});
  auto* badge = rect->game_object()->add_component<UINotification>();
  auto* low = PlainWidgets::Part("Low", rect->transform(), {0.5f, 0.5f}, {0, 0}, {64, 64});
  PlainWidgets::Picture(*low, "ui/badges/count");
  auto* label = engine::RectTransform::create("Text", low->transform());
  label->stretch();
  auto* text = label->game_object()->add_component<engine::Text>();
  text->font_size = 36;
  text->color = engine::Color::white();
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  // The label lies over the button and would otherwise take touches meant for it.
  text->raycast_target = false;
  // Both dots start hidden, so a new button shows no badge until a priority is set.
  low->game_object()->set_active(false);
  auto* high = PlainWidgets::Part("High", rect->transform(), {0.5f, 0.5f}, {0, 0}, {52, 52});
  PlainWidgets::Picture(*high, "ui/badges/dot");
  high->game_object()->set_active(false);
  // UINotification reaches its parts only through these three handles; a new part of the badge has
  // to be handed over here as well.
  badge->lowPriorityNotification = low->game_object()->handle();
  badge->hightPriorityNotification = high->game_object()->handle();
  badge->textOfNotification = engine::Handle<engine::Text>(text);
  return badge;
}

// Creates one menu button with its icon, glow, lock and badge, and connects a tap to the given
// method of MainMenuButtonMethods. T has to offer the fields of MainMenuButton that are filled in
// here; the quick buy passes its own type to get its additional fields.
template <class T = MainMenuButton>
T* MenuButton(engine::Transform* parent, const char* name, const char* icon, MainMenuButtonMethods& methods,
              void (MainMenuButtonMethods::*action)()) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size({kButtonSize, kButtonSize});
  auto* group = rect->game_object()->add_component<engine::CanvasGroup>();
  auto* menuButton = rect->game_object()->add_component<T>();
  menuButton->canvasGroupOfButton = engine::Handle<engine::CanvasGroup>(group);
  menuButton->spriteOfActivatedButton = ArtList::GetSprite("ui/buttons/menu");
  menuButton->spriteOfDisabledButton = ArtList::GetSprite("ui/buttons/menu-pressed");
  menuButton->spriteOfShineButton = ArtList::GetSprite("ui/buttons/menu");

  // Created before the body and therefore drawn behind it: 250 against 190 leaves a rim of 30
  // units visible on each side.
  auto* glow = PlainWidgets::Part("Glow", rect->transform(), {0.5f, 0.5f}, {0, 0}, {250, 250});
  PlainWidgets::Picture(*glow, "ui/buttons/menu-glow");
  glow->game_object()->set_active(false);
  menuButton->glowObject = glow->game_object()->handle();

  // The body takes the touch and squashes; the button around it pulses.
  auto* body = PlainWidgets::Part("Body", rect->transform(), {0.5f, 0.5f}, {0, 0}, {kButtonSize, kButtonSize});
  auto* back = body->game_object()->add_component<engine::ui::Image>();
  back->sprite = menuButton->spriteOfActivatedButton;
  menuButton->backImageOfButton = engine::Handle<engine::ui::Image>(back);
  body->game_object()->add_component<AnimateButton>();
  // The icon, the lock and the badge are children of the body, so they squash with it, and the
  // lock lies over the icon.
  PlainWidgets::Picture(*PlainWidgets::Part("Icon", body->transform(), {0.5f, 0.5f}, {0, 4}, {120, 120}), icon);
  auto* lock = PlainWidgets::Part("Lock", body->transform(), {0, 0}, {40, 40}, {70, 70});
  PlainWidgets::Picture(*lock, "ui/icons/lock");
  lock->game_object()->set_active(false);
  menuButton->lockImage = lock->game_object()->handle();
  menuButton->notification = engine::Handle<UINotification>(Badge(body->transform()));

  auto* button = rect->game_object()->add_component<engine::Button>();
  // The button component sits on the outer object, but its graphic is the body's image.
  button->target_graphic = engine::Handle<engine::Graphic>(back);
  // The handle, not the reference, goes into the callback, so a tap after the methods component is
  // gone does nothing instead of using a dead object.
  engine::Handle<MainMenuButtonMethods> target(&methods);
  button->on_click.add([target, action] {
    if (target) (target.get()->*action)();
  });
  // Hidden until the player's progress reveals it.
  rect->game_object()->set_active(false);
  return menuButton;
}

// The quick buy shows the offered creature in place of the icon, and its price under it.
void AddOffer(QuickBuyButton& button) {
  // The names must match those in MenuButton. If either is changed there, this function returns
  // early and the button keeps its plain icon, without creatureImage and priceText.
  engine::Transform* body = button.transform()->find("Body");
  engine::Transform* icon = body ? body->find("Icon") : nullptr;
  if (!icon) return;
  auto* image = icon->game_object()->get_component<engine::ui::Image>();
  // The capsule picture is taken out so that it doesn't stand in for a creature before one is
  // offered.
  image->sprite = std::nullopt;
  // The picture moves up from 4 to 22, which makes room for the price row below.
  icon->game_object()->get_component<engine::RectTransform>()->set_anchored_position({0, 22});
  button.creatureImage = engine::Handle<engine::ui::Image>(image);
  // The price in the open planet's coins: their coin beside it, the two centred together under the creature.
  auto* row = PlainWidgets::Part("PriceRow", body, {0.5f, 0}, {0, 34}, {200, 50});
  auto* layout = row->game_object()->add_component<engine::HorizontalLayoutGroup>();
  layout->child_alignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = 2;
  auto* coin = PlainWidgets::Part("PriceCoin", row->transform(), {0.5f, 0.5f}, {0, 0}, {32, 32});
  engine::ui::Image* coinImage = coin->game_object()->add_component<engine::ui::Image>();
  // The sprite fits the currency at the moment the button is built.
  coinImage->sprite = MoneyVisual::CurrentCoinSprite();
  coinImage->preserve_aspect = true;
  coinImage->raycast_target = false;
  CoinFromBundle::AddTo(*coinImage);
  auto* price = PlainWidgets::Part("Price", row->transform(), {0.5f, 0.5f}, {0, 0}, {120, 50});
  // The width follows the text instead of staying at 120, so that coin and price are centred by
  // their real size: a price 60 wide gives 32 + 2 + 60 = 94, leaving 53 on each side of the 200
  // wide row.
  price->game_object()->add_component<engine::ContentSizeFitter>()->horizontal_fit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* text = price->game_object()->add_component<engine::Text>();
  text->font_size = 32;
  text->color = engine::Color::white();
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  button.priceText = engine::Handle<engine::Text>(text);
}

}  // namespace

void BaseMainMenuButtons::RegisterTemplate() {
  // Repeated calls are harmless: the first registration stays.
  if (engine::Templates::has(TemplatePath)) return;
  engine::Templates::register_template(TemplatePath, [](engine::GameObject& root) {
    root.set_name("MainMenuButtons");
    auto* rect = root.add_component<engine::RectTransform>();
    // The bar is anchored to both lower corners, so a width delta of 0 means the parent's full
    // width; it stands 20 units above the bottom edge.
    rect->set_anchors({0, 0}, {1, 0});
    rect->set_pivot({0.5f, 0});
    rect->set_size_delta({0, Height});
    rect->set_anchored_position({0, 20});
    root.add_component<engine::CanvasGroup>();
    auto* layout = root.add_component<engine::HorizontalLayoutGroup>();
    layout->child_alignment = engine::TextAnchor::MiddleCenter;
    // With all five buttons shown the row takes 5 * 190 + 4 * 18 = 1022 units, a sum to check
    // before adding another.
    layout->spacing = 18;
    // The methods component has to exist before the buttons, because each of them binds its tap to
    // it.
    auto* methods = root.add_component<MainMenuButtonMethods>();
    auto* menu = root.add_component<BaseMainMenuButtons>();
    engine::Transform* parent = &root.transform();
    using M = MainMenuButtonMethods;
    // The order of these calls is the order of the buttons in the row.
    menu->SpaceMapMainMenuButton = engine::Handle<MainMenuButton>(
        MenuButton(parent, "SpaceMap", "ui/icons/space-map", *methods, &M::OpenSpaceScreen));
    menu->CreatureStoreMainMenuButton = engine::Handle<MainMenuButton>(
        MenuButton(parent, "CreatureStore", "ui/icons/capsule", *methods, &M::OpenCreaturesStorePopup));
    menu->UpgradesStoreMainMenuButton = engine::Handle<MainMenuButton>(
        MenuButton(parent, "Upgrades", "ui/icons/upgrades", *methods, &M::OpenUpgradesStorePopup));
    menu->CollectionsMainMenuButton = engine::Handle<MainMenuButton>(
        MenuButton(parent, "Collection", "ui/icons/encyclopedia", *methods, &M::OpenCollectionPopup));
    // The pointer keeps the type QuickBuyButton because AddOffer fills fields that the common
    // button type doesn't promise.
    auto* quickBuy = MenuButton<QuickBuyButton>(parent, "QuickBuy", "ui/icons/capsule", *methods, &M::BuyQuickCreature);
    AddOffer(*quickBuy);
    menu->DNAMainMenuButton = engine::Handle<QuickBuyButton>(quickBuy);
  });
}
