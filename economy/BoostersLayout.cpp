/*
 * Builds the booster widgets in code and wires each component through handles to the texts, slider
 * and sprites it works with. Build puts three timer badges and the pack bar under the main
 * window's root, then makes the chest, which is a world object and needs no window. The badges
 * share one helper that returns the badge's rectangle and hands its time label back through an out
 * parameter. The controllers of the pack bar and the chest sit on objects of their own and go back
 * to the caller in Parts.
 */
#include "economy/BoostersLayout.h"

#include <string>

#include "board/PlanetArt.h"
#include "economy/BoosterIndicator.h"
#include "economy/CreatureChestController.h"
#include "economy/CreaturePackController.h"
#include "economy/CreaturesChest.h"
#include "economy/DoubleCoinsStrangeChestInfoTimer.h"
#include "economy/MegaTapTimer.h"
#include "engine/core/GameObject.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/IMainScreen.h"
#include "kit/IMainWindow.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"

namespace {

using engine::Vector2;

// BuildTimers places the badges 100 apart, so a height of 84 leaves 16 between neighbours; a
// taller badge needs wider steps there.
constexpr float kBadgeWidth = 290;
constexpr float kBadgeHeight = 84;
// Above every creature and box of the board.
constexpr int kChestSortingOrder = 40000;
// At 110 pixels per unit the 192-pixel chest picture is about 1.75 world units wide, so the
// collider of BuildChest, with its radius of 0.8, is slightly narrower than the picture.
constexpr float kChestPixelsPerUnit = 110;

// A timer badge of the left edge, under the capsule indicator: its background, its icon, the factor and the time.
engine::RectTransform* TimerBadge(engine::Transform* parent, const char* name, const char* icon, const char* factor,
                                  float top, engine::Text** time) {
  // Anchored to the parent's top left corner: x is half the width plus a margin of 40, here 185,
  // and a negative top goes down from the upper edge.
  auto* rect = PlainWidgets::Part(name, parent, {0, 1}, {kBadgeWidth / 2 + 40, top}, {kBadgeWidth, kBadgeHeight});
  auto* background =
      PlainWidgets::Part("Background", rect->transform(), {0.5f, 0.5f}, {0, 0}, {kBadgeWidth, kBadgeHeight});
  PlainWidgets::Picture(*background, "ui/hud/counter", false, PlainWidgets::Fit::Sliced);
  auto* symbol = PlainWidgets::Part("Icon", rect->transform(), {0, 0.5f}, {20, 0}, {90, 90});
  PlainWidgets::Picture(*symbol, icon, false, PlainWidgets::Fit::Stretch);
  auto* factorRect = PlainWidgets::Part("Factor", rect->transform(), {0, 0.5f}, {92, 0}, {56, 50});
  PlainWidgets::Label(*factorRect, 32, engine::Color::white())->text = factor;
  auto* value = PlainWidgets::Part("Time", rect->transform(), {0.5f, 0.5f}, {50, 0}, {150, 70});
  *time = PlainWidgets::Label(*value, 42, engine::Color::white());
  return rect;
}

void BuildTimers(engine::Transform* parent) {
  engine::Text* time = nullptr;
  // One time pointer serves all three badges: each TimerBadge call overwrites it, so the label
  // must be wrapped in a handle before the next call.
  auto* booster = TimerBadge(parent, "BoosterIndicator", "ui/icons/income", "x2", -570, &time);
  // The highlight over the widget stays transparent; it only shows when a booster is offered.
  auto* glow = PlainWidgets::Part("Highlight", booster->transform(), {0.5f, 0.5f}, {0, 0},
                                  {kBadgeWidth + 30, kBadgeHeight + 30});
  PlainWidgets::Picture(*glow, "ui/buttons/menu-glow", false, PlainWidgets::Fit::Stretch);
  auto* highlight = glow->game_object()->add_component<engine::CanvasGroup>();
  auto* indicator = booster->game_object()->add_component<BoosterIndicator>();
  indicator->boosterType = TypeBooster::Money2xTimer;
  indicator->timerText = engine::Handle<engine::Text>(time);
  indicator->highlightImage = engine::Handle<engine::CanvasGroup>(highlight);
  highlight->set_alpha(0);

  auto* megaTap = TimerBadge(parent, "MegaTapTimer", "ui/icons/timer", "x10", -670, &time);
  megaTap->game_object()->add_component<MegaTapTimer>()->timeText = engine::Handle<engine::Text>(time);

  auto* chest = TimerBadge(parent, "StrangeChestTimer", "ui/icons/store", "x2", -770, &time);
  chest->game_object()->add_component<DoubleCoinsStrangeChestInfoTimer>()->timeText =
      engine::Handle<engine::Text>(time);
}

CreaturePackController* BuildPackBar(engine::Transform* window) {
  auto* bar = PlainWidgets::Part("CreaturePackBar", window, {0.5f, 0}, {0, 470}, {620, 70});
  auto* frame = PlainWidgets::Part("Frame", bar->transform(), {0.5f, 0.5f}, {0, 0}, {620, 56});
  PlainWidgets::Picture(*frame, "ui/bars/frame", false, PlainWidgets::Fit::Sliced);
  auto* fillArea = PlainWidgets::Part("FillArea", bar->transform(), {0.5f, 0.5f}, {0, 0}, {600, 44});
  auto* fill = engine::RectTransform::create("Fill", fillArea->transform());
  // Anchors at opposite corners with a zero size delta stretch the fill over its area; the slider
  // gets this rectangle as its fill_rect.
  fill->set_anchors({0, 0}, {1, 1});
  fill->set_size_delta({0, 0});
  PlainWidgets::Picture(*fill, "ui/bars/fill-gold", false, PlainWidgets::Fit::Sliced);
  auto* slider = bar->game_object()->add_component<engine::Slider>();
  slider->fill_rect = engine::Handle<engine::RectTransform>(fill);
  // The bar only displays progress: the player can't drag it, and its value is a fraction from 0
  // to 1.
  slider->interactable = false;
  slider->set_min_value(0);
  slider->set_max_value(1);
  auto* box = PlainWidgets::Part("Box", bar->transform(), {0, 0.5f}, {-20, 6}, {110, 110});
  PlainWidgets::Picture(*box, "board/pack-box", false, PlainWidgets::Fit::Stretch);
  auto* count = PlainWidgets::Part("Count", bar->transform(), {0.5f, 0.5f}, {0, 0}, {400, 60});
  engine::Text* text = PlainWidgets::Label(*count, 40, engine::Color::white());
  // Dark ink over the gold fill.
  text->color = {0.22f, 0.17f, 0.38f, 1};
  bar->game_object()->set_active(false);

  // On an object of its own, since the bar was just deactivated and a component on it would be
  // inactive as well.
  auto* packs = engine::GameObject::create("CreaturePackController")->add_component<CreaturePackController>();
  packs->packProgress = engine::Handle<engine::Slider>(slider);
  packs->packCountText = engine::Handle<engine::Text>(text);
  return packs;
}

CreatureChestController* BuildChest() {
  engine::GameObject* object = engine::GameObject::create("CreaturesChest");
  const Vector2 pixels{192, 192};
  std::vector<engine::Sprite> sprites = {
      PlanetArt::BoardPicture("board/premium-box", pixels, kChestPixelsPerUnit),
      PlanetArt::BoardPicture("board/premium-box-open", pixels, kChestPixelsPerUnit)};
  // The renderer takes the closed picture while the list is still filled; the move into
  // chestSprites below gives the list away, so the two steps can't change places.
  auto* renderer = object->add_component<engine::SpriteRenderer>(sprites[0]);
  renderer->set_sorting_order(kChestSortingOrder);
  auto* collider = object->add_component<engine::CircleCollider2D>(0.8f);
  collider->set_enabled(false);
  auto* chest = object->add_component<CreaturesChest>();
  chest->renderer = engine::Handle<engine::SpriteRenderer>(renderer);
  chest->collider = engine::Handle<engine::CircleCollider2D>(collider);
  chest->chestSprites = std::move(sprites);
  object->set_active(false);
  auto* controller = engine::GameObject::create("CreatureChestController")->add_component<CreatureChestController>();
  controller->chest = engine::Handle<CreaturesChest>(chest);
  return controller;
}

}  // namespace

// Without a main window packs stays null while the chest is still built, so a caller must check
// packs before using it.
BoostersLayout::Parts BoostersLayout::Build(IMainScreen& gui) {
  Parts parts;
  if (IMainWindow* window = gui.GetMainGameWindow()) {
    BuildTimers(window->GetRoot());
    parts.packs = BuildPackBar(window->GetRoot());
  }
  parts.chest = BuildChest();
  return parts;
}
