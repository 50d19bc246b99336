#include "platform/LocalAdOverlay.h"

#include <algorithm>
#include <cmath>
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
#include "platform/OverlayCanvas.h"

namespace platform {

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<LocalAdOverlay> open;

engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& text, engine::Vector2 position,
                      float size) {
  return AddOverlayText(parent, name, text, position, {1000, 160}, size);
}

}  // namespace

LocalAdOverlay* LocalAdOverlay::Open(Options options) {
  auto* root = OpenOverlayCanvas(ObjectName, SortingOrder, {0.05f, 0.06f, 0.12f, 0.96f});
  auto* screen = engine::RectTransform::create("Screen", root->transform());
  screen->set_size({900, 560});
  screen->set_anchored_position({0, 120});
  screen->game_object()->add_component<engine::ui::Image>()->color = {0.18f, 0.22f, 0.42f, 1};
  AddText(root->transform(), "Title", options.title, {0, 260}, 72);
  AddText(root->transform(), "Hint", options.hint, {0, 80}, 44);
  auto* overlay = root->game_object()->add_component<LocalAdOverlay>();
  overlay->countdown = engine::Handle<engine::Text>(AddText(root->transform(), "Countdown", "", {0, -320}, 120));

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
  overlay->closeButton = close->game_object()->handle();
  overlay->options = std::move(options);
  overlay->secondsLeft = overlay->options.seconds;
  overlay->Refresh();
  open = self;
  return overlay;
}

bool LocalAdOverlay::IsOpen() { return static_cast<bool>(open); }

LocalAdOverlay* LocalAdOverlay::Current() { return open.get(); }

bool LocalAdOverlay::CloseShown() const { return elapsed >= options.closeAfter; }

void LocalAdOverlay::Refresh() {
  if (closeButton) closeButton->set_active(CloseShown());
  if (!countdown) return;
  // A video counts down to its end; an ad without one, to its close button.
  const float left = options.seconds > 0 ? secondsLeft : options.closeAfter - elapsed;
  countdown->set_text(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : std::string());
}

void LocalAdOverlay::update() {
  if (finished) return;
  elapsed += engine::Time::unscaled_delta_time();
  if (options.seconds > 0) {
    secondsLeft = std::max(0.f, options.seconds - elapsed);
    if (secondsLeft <= 0) return End(true);
  }
  if (options.autoCloseAfter > 0 && elapsed >= options.autoCloseAfter) return End(false);
  Refresh();
}

void LocalAdOverlay::CloseEarly() {
  if (CloseShown()) End(false);
}

void LocalAdOverlay::End(bool watched) {
  if (finished) return;
  finished = true;
  // Gone before the reports: a report that shows the next ad finds the screen free.
  if (open.get() == this) open = {};
  engine::Object::destroy(game_object());
  if (watched && options.onFinished) options.onFinished();
  if (options.onClosed) options.onClosed();
}

void LocalAdOverlay::on_destroy() {
  if (open.get() == this) open = {};
}

}  // namespace platform
