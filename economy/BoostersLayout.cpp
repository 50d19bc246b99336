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
#include "ui/GuiController.h"
#include "ui/MainGameWindow.h"
#include "ui/art/ArtList.h"

namespace {

using engine::Vector2;

constexpr float kBadgeWidth = 290;
constexpr float kBadgeHeight = 84;
// Above every creature and box of the board.
constexpr int kChestSortingOrder = 40000;
constexpr float kChestPixelsPerUnit = 110;

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_anchors(anchor, anchor);
  rect->set_pivot({0.5f, 0.5f});
  rect->set_size(size);
  rect->set_anchored_position(position);
  return rect;
}

engine::ui::Image* Picture(engine::RectTransform& rect, const char* sprite, bool sliced = false) {
  auto* image = rect.game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(sprite);
  if (sliced) image->type = engine::ui::Image::Type::Sliced;
  image->raycast_target = false;
  return image;
}

engine::Text* Label(engine::RectTransform& rect, float size) {
  auto* label = rect.game_object()->add_component<engine::Text>();
  label->font_size = size;
  label->color = engine::Color::white();
  label->alignment = engine::TextAlign::Center;
  label->vertical_alignment = engine::TextVerticalAlign::Middle;
  label->raycast_target = false;
  label->wrap = false;
  return label;
}

// A timer badge of the left edge, under the capsule indicator: its background, its icon, the factor and the time.
engine::RectTransform* TimerBadge(engine::Transform* parent, const char* name, const char* icon, const char* factor,
                                  float top, engine::Text** time) {
  auto* rect = Rect(name, parent, {0, 1}, {kBadgeWidth / 2 + 40, top}, {kBadgeWidth, kBadgeHeight});
  auto* background = Rect("Background", rect->transform(), {0.5f, 0.5f}, {0, 0}, {kBadgeWidth, kBadgeHeight});
  Picture(*background, "ui/hud/counter", true);
  auto* symbol = Rect("Icon", rect->transform(), {0, 0.5f}, {20, 0}, {90, 90});
  Picture(*symbol, icon);
  auto* factorRect = Rect("Factor", rect->transform(), {0, 0.5f}, {92, 0}, {56, 50});
  Label(*factorRect, 32)->text = factor;
  auto* value = Rect("Time", rect->transform(), {0.5f, 0.5f}, {50, 0}, {150, 70});
  *time = Label(*value, 42);
  return rect;
}

void BuildTimers(MainGameWindow& window) {
  engine::Transform* parent = window.transform();
  engine::Text* time = nullptr;
  auto* booster = TimerBadge(parent, "BoosterIndicator", "ui/icons/income", "x2", -570, &time);
  // The highlight over the widget stays transparent; it only shows when a booster is offered.
  auto* glow = Rect("Highlight", booster->transform(), {0.5f, 0.5f}, {0, 0}, {kBadgeWidth + 30, kBadgeHeight + 30});
  Picture(*glow, "ui/buttons/menu-glow");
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

CreaturePackController* BuildPackBar(MainGameWindow& window) {
  auto* bar = Rect("CreaturePackBar", window.transform(), {0.5f, 0}, {0, 470}, {620, 70});
  auto* frame = Rect("Frame", bar->transform(), {0.5f, 0.5f}, {0, 0}, {620, 56});
  Picture(*frame, "ui/bars/frame", true);
  auto* fillArea = Rect("FillArea", bar->transform(), {0.5f, 0.5f}, {0, 0}, {600, 44});
  auto* fill = engine::RectTransform::create("Fill", fillArea->transform());
  fill->set_anchors({0, 0}, {1, 1});
  fill->set_size_delta({0, 0});
  Picture(*fill, "ui/bars/fill-gold", true);
  auto* slider = bar->game_object()->add_component<engine::Slider>();
  slider->fill_rect = engine::Handle<engine::RectTransform>(fill);
  slider->interactable = false;
  slider->set_min_value(0);
  slider->set_max_value(1);
  auto* box = Rect("Box", bar->transform(), {0, 0.5f}, {-20, 6}, {110, 110});
  Picture(*box, "board/pack-box");
  auto* count = Rect("Count", bar->transform(), {0.5f, 0.5f}, {0, 0}, {400, 60});
  engine::Text* text = Label(*count, 40);
  // Dark ink over the gold fill.
  text->color = {0.22f, 0.17f, 0.38f, 1};
  bar->game_object()->set_active(false);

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

BoostersLayout::Parts BoostersLayout::Build(GuiController& gui) {
  Parts parts;
  if (MainGameWindow* window = gui.GetMainGameWindow()) {
    BuildTimers(*window);
    parts.packs = BuildPackBar(*window);
  }
  parts.chest = BuildChest();
  return parts;
}
