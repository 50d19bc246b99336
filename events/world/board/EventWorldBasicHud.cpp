/*
 * Builds a small world HUD in code and keeps it current by polling. Build creates the widgets and
 * stores handles to the two texts that change; Refresh then reads the amber and the egg price from
 * the controller's data on enabling and on each update. Clicks go the other way, to the
 * controller, and an egg click ends with a refresh. Without a controller or its data, refreshes
 * and egg clicks do nothing.
 */
#include "events/world/board/EventWorldBasicHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/world/Balance.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "ui/GameHelper.h"
#include "ui/art/ArtList.h"
#include "ui/helpers/PlainWidgets.h"

namespace {
engine::ui::Image* Icon(engine::RectTransform& parent, const char* name, const char* art, engine::Vector2 position,
                        engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(art);
  image->preserve_aspect = true;
  // Icons lie on top of the egg button, so they must let presses through to it.
  image->raycast_target = false;
  return image;
}

engine::RectTransform* Corner(engine::RectTransform& hud, const char* name, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, hud.transform());
  // Both anchors are the same point, so the size stays fixed and the position is an offset from
  // that point of the HUD: {0, 1} with {230, -110} is 230 right of and 110 below the upper left
  // corner.
  rect->set_anchors(anchor, anchor);
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}
}  // namespace

EventWorldBasicHud* EventWorldBasicHud::Build(engine::RectTransform& hud, EventWorldController& owner) {
  auto* basic = hud.game_object()->add_component<EventWorldBasicHud>();
  basic->controller = engine::Handle<EventWorldController>(&owner);

  engine::RectTransform* amber = Corner(hud, "Amber", {0, 1}, {230, -110}, {380, 110});
  Icon(*amber, "Icon", "ui/currency/amber", {-130, 0}, {96, 96});
  engine::Text* amberText = PlainWidgets::Text(*amber, "AmberText", "", {50, 0}, {260, 100}, 56);
  amberText->alignment = engine::TextAlign::Left;
  basic->amberText = engine::Handle<engine::Text>(amberText);

  // The click handler outlives this call, so it holds a handle and checks it rather than keeping
  // the reference.
  engine::Handle<EventWorldController> control(&owner);
  engine::RectTransform* closeRect = Corner(hud, "CloseButton", {1, 1}, {-90, -110}, {120, 120});
  auto* closeImage = closeRect->game_object()->add_component<engine::ui::Image>();
  closeImage->sprite = ArtList::GetSprite("ui/icons/close");
  closeImage->preserve_aspect = true;
  auto* close = closeRect->game_object()->add_component<engine::Button>();
  close->target_graphic = engine::Handle<engine::Graphic>(closeImage);
  close->on_click.add([control] {
    if (control) control->ClosePlanet();
  });

  engine::RectTransform* eggHolder = Corner(hud, "EggHolder", {0.5f, 0}, {0, 170}, {360, 200});
  engine::Handle<EventWorldBasicHud> self(basic);
  engine::Button* egg =
      PlainWidgets::Button(*eggHolder, "EggButton", "", {0, 0}, {360, 200}, "ui/buttons/green", [self] {
        if (self) self->ClickEgg();
      });
  engine::RectTransform* eggRect = PlainWidgets::RectOf(*egg);
  Icon(*eggRect, "EggIcon", "board/capsule", {-100, 0}, {150, 150})->color = {1, 0.86f, 0.55f, 1};
  Icon(*eggRect, "AmberIcon", "ui/currency/amber", {20, -2}, {64, 64});
  engine::Text* price = PlainWidgets::Text(*eggRect, "Price", "", {100, 0}, {150, 100}, 54);
  basic->priceText = engine::Handle<engine::Text>(price);
  return basic;
}

// Safe to run before Build has filled the handles: an empty controller ends it early, and each
// text is checked on its own.
void EventWorldBasicHud::Refresh() {
  EventWorldController* owner = controller.get();
  EventDataWrapper* data = owner ? owner->GetData() : nullptr;
  if (!data) return;
  const double price = EventWorld::Balance::GetPriceForEgg(data->AmountOfBoughtEggs());
  if (engine::Text* text = amberText.get()) text->set_text(GameHelper::FormatPrice(data->Amber(), false));
  if (engine::Text* text = priceText.get()) {
    text->set_text(GameHelper::FormatPrice(price, false));
    // Exactly enough counts as affordable, the same test ClickEgg uses, so the colour agrees with
    // what a click will do.
    text->color = price <= data->Amber() ? PriceColor : TooDearColor;
  }
}

void EventWorldBasicHud::ClickEgg() {
  EventWorldController* owner = controller.get();
  EventDataWrapper* data = owner ? owner->GetData() : nullptr;
  if (!data) return;
  const double price = EventWorld::Balance::GetPriceForEgg(data->AmountOfBoughtEggs());
  // The price is worked out afresh here instead of being read from the label. With 50 amber and a
  // price of 50 the egg is bought; with 49 it is not.
  if (price <= data->Amber()) owner->BuyEgg(price);
  // The next one out of reach: the chest of amber may help.
  if (EventWorld::Balance::GetPriceForEgg(data->AmountOfBoughtEggs()) > data->Amber()) owner->ShowVAChest();
  Refresh();
}
