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
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTemplates.h"
#include "platform/OverlayCanvas.h"

namespace platform {

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<LocalAdOverlay> open;

// Inside the panel's frame.
engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& text, engine::Vector2 position,
                      float size) {
  return AddOverlayText(parent, name, text, position, {820, 160}, size);
}

}  // namespace

LocalAdOverlay* LocalAdOverlay::Open(Options options) {
  // The stand-in ad is drawn in the game's own style (its popup panel, ink and close cross), so it reads as part of
  // the game rather than a debug screen.
  auto* root = OpenOverlayCanvas(ObjectName, SortingOrder, {0.05f, 0.06f, 0.12f, 0.96f});
  auto* screen = engine::RectTransform::create("Screen", root->transform());
  screen->set_size({940, 980});
  screen->set_anchored_position({0, 20});
  auto* panel = screen->game_object()->add_component<engine::ui::Image>();
  panel->sprite = ArtList::GetSprite(PopupTemplates::PanelArt);
  panel->type = engine::ui::Image::Type::Sliced;
  panel->raycast_target = false;
  AddText(root->transform(), "Title", options.title, {0, 360}, 72)->color = PopupTemplates::InkColor;
  AddText(root->transform(), "Hint", options.hint, {0, 170}, 44)->color = PopupTemplates::InkColor;
  auto* overlay = root->game_object()->add_component<LocalAdOverlay>();
  engine::Text* countdown = AddText(root->transform(), "Countdown", "", {0, -200}, 120);
  countdown->color = PopupTemplates::InkColor;
  overlay->countdown = engine::Handle<engine::Text>(countdown);

  auto* close = engine::RectTransform::create("Close", root->transform());
  close->set_anchors({1, 1}, {1, 1});
  close->set_size({150, 150});
  close->set_anchored_position({-110, -110});
  auto* image = close->game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite("ui/icons/close");
  image->preserve_aspect = true;
  auto* button = close->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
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
