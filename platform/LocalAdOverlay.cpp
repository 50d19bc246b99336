#include "platform/LocalAdOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace platform {

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<LocalAdOverlay> open;

engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& text, engine::Vector2 position,
                      float size) {
  auto* rect = engine::RectTransform::create(name, parent);
  rect->set_size({1000, 160});
  rect->set_anchored_position(position);
  auto* label = rect->game_object()->add_component<engine::Text>();
  label->text = text;
  label->font_size = size;
  label->color = engine::Color::white();
  label->alignment = engine::TextAlign::Center;
  label->vertical_alignment = engine::TextVerticalAlign::Middle;
  label->raycast_target = false;
  return label;
}

}  // namespace

LocalAdOverlay* LocalAdOverlay::Open(bool rewarded, float seconds, std::function<void()> onRewarded,
                                     std::function<void()> onClosed) {
  auto* root = engine::RectTransform::create("LocalAd");
  engine::SceneManager::dont_destroy_on_load(root->game_object());
  auto* canvas = root->game_object()->add_component<engine::Canvas>();
  canvas->set_sorting_order(SortingOrder);
  root->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  root->game_object()->add_component<engine::GraphicRaycaster>();
  // The backdrop takes every touch the ad does not.
  auto* backdrop = engine::RectTransform::create("Backdrop", root->transform());
  backdrop->stretch();
  backdrop->game_object()->add_component<engine::ui::Image>()->color = {0.05f, 0.06f, 0.12f, 0.96f};
  AddText(root->transform(), "Title", rewarded ? "Rewarded video" : "Advertisement", {0, 260}, 72);
  AddText(root->transform(), "Hint", rewarded ? "Watch to the end for the reward" : "The game goes on after the ad",
          {0, 120}, 44);
  auto* overlay = root->game_object()->add_component<LocalAdOverlay>();
  overlay->countdown = engine::Handle<engine::Text>(AddText(root->transform(), "Countdown", "", {0, -120}, 120));
  overlay->rewarded = rewarded;
  overlay->secondsLeft = seconds;
  overlay->onRewarded = std::move(onRewarded);
  overlay->onClosed = std::move(onClosed);

  auto* close = engine::RectTransform::create("Close", root->transform());
  close->set_anchors({1, 1}, {1, 1});
  close->set_size({150, 150});
  close->set_anchored_position({-110, -110});
  auto* image = close->game_object()->add_component<engine::ui::Image>();
  image->color = {0.85f, 0.25f, 0.25f, 1};
  auto* button = close->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  AddText(close->transform(), "X", "X", {0, 0}, 80)
      ->game_object()
      ->get_component<engine::RectTransform>()
      ->set_size({150, 150});
  engine::Handle<LocalAdOverlay> self(overlay);
  button->on_click.add([self] {
    if (self) self->CloseEarly();
  });
  open = self;
  return overlay;
}

bool LocalAdOverlay::IsOpen() { return static_cast<bool>(open); }

void LocalAdOverlay::update() {
  if (finished) return;
  // Ads play on their own clock: a paused game does not stop them.
  secondsLeft -= engine::Time::unscaled_delta_time();
  if (countdown) countdown->set_text(std::to_string(static_cast<int>(std::ceil(std::max(0.f, secondsLeft)))));
  if (secondsLeft <= 0) Finish(true);
}

void LocalAdOverlay::CloseEarly() { Finish(false); }

void LocalAdOverlay::Finish(bool watched) {
  if (finished) return;
  finished = true;
  if (watched && rewarded && onRewarded) onRewarded();
  if (onClosed) onClosed();
  engine::Object::destroy(game_object());
}

void LocalAdOverlay::on_destroy() {
  if (open.get() == this) open = {};
}

}  // namespace platform
