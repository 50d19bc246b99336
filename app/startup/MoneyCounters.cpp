/*
 * Shows the player's coins and diamonds in two plates at the top of the screen. Build creates a
 * canvas of its own, puts this component on it and gives it handles to the two value texts. From
 * then on update polls the player data and rewrites both texts, so no code has to announce a
 * change in the balance.
 */
#include "app/startup/MoneyCounters.h"

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GameHelper.h"

namespace {
constexpr int kCanvasOrder = 11;  // over the board's indicators, under the popups

// Anchor and pivot are both the top left corner, so x is the plate's left edge. On the 1080-wide
// reference the coins cover 40 to 460 and the diamonds 620 to 1040, leaving 40 free at either
// side.
engine::Text* AddCounter(engine::RectTransform& canvas, const char* name, const char* icon, float x) {
  auto* holder = engine::RectTransform::create(name, canvas.transform());
  holder->set_anchors({0, 1}, {0, 1});
  holder->set_pivot({0, 1});
  holder->set_size({420, 110});
  holder->set_anchored_position({x, -40});
  auto* back = holder->game_object()->add_component<engine::ui::Image>();
  back->sprite = engine::Sprite::create(engine::Texture::from_path("ui/hud/counter.png"), {0, 0, 192, 64});
  // The 32-pixel ends keep their shape while the 128 pixels between them stretch to the plate's
  // width. A change to the picture's size needs both the rectangle and the border adjusted.
  back->sprite->border = {32, 0, 32, 0};
  back->type = engine::ui::Image::Type::Sliced;
  back->raycast_target = false;

  auto* iconRect = engine::RectTransform::create("Icon", holder->transform());
  iconRect->set_anchors({0, 0.5f}, {0, 0.5f});
  iconRect->set_size({100, 100});
  // Half the icon's width, so with a centred pivot its left side meets the plate's.
  iconRect->set_anchored_position({50, 0});
  auto* image = iconRect->game_object()->add_component<engine::ui::Image>();
  image->sprite = engine::Sprite::create(engine::Texture::from_path(icon), {0, 0, 128, 128});
  image->raycast_target = false;

  auto* label = engine::RectTransform::create("Value", holder->transform());
  // The value is centred on the whole plate, not on the space right of the icon, so a very long
  // number can reach the icon.
  label->stretch();
  auto* text = label->game_object()->add_component<engine::Text>();
  text->font_size = 52;
  text->color = engine::Color::white();
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  return text;
}
}  // namespace

void MoneyCounters::Build() {
  auto* canvasRect = engine::RectTransform::create("MoneyCounters");
  canvasRect->game_object()->add_component<engine::Canvas>()->set_sorting_order(kCanvasOrder);
  canvasRect->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  auto* counters = canvasRect->game_object()->add_component<MoneyCounters>();
  counters->coinsText = engine::Handle<engine::Text>(AddCounter(*canvasRect, "Coins", "ui/currency/coin.png", 40));
  counters->diamondsText =
      engine::Handle<engine::Text>(AddCounter(*canvasRect, "Diamonds", "ui/currency/diamond.png", 620));
}

void MoneyCounters::update() {
  PlayerResourcesDataWrapper* resources = PlayerData::DataResources.get();
  // Without player data the texts keep what they last showed.
  if (!resources) return;
  if (engine::Text* coins = coinsText.get()) coins->set_text(GameHelper::FormatPrice(resources->Coins(), false));
  if (engine::Text* diamonds = diamondsText.get()) diamonds->set_text(GameHelper::FormatPrice(resources->Diamonds()));
}
