/*
 * Turns a two-finger gesture or a wheel step into a distance before and a distance after, and has
 * Apply scale the canvas by their difference. The scroll view is disabled while two fingers zoom
 * and enabled again in a frame without exactly two touches.
 */
#include "kit/screen/ZoomInOut.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/PopupSystem.h"

float ZoomInOut::Zoomed(float scale, float d0, float d1, float speed) {
  // At a speed of 0.001, fingers going from 200 to 300 apart add 0.1: a scale of 1 becomes 1.1,
  // and 1.25 stops at 1.3.
  return std::clamp(scale - (d0 - d1) * speed, MinScale, MaxScale);
}

void ZoomInOut::start() {
  // The wheel zooms this canvas instead of scrolling it.
  if (Scroll) Scroll->scroll_sensitivity = 0;
}

bool ZoomInOut::PopupOpen() const {
  IPopupController* popups = PopupSystem::Instance();
  return popups && popups->GetAmountActivePopups() > 0;
}

bool ZoomInOut::PointerOverCanvas() const {
  auto* rect = canvas ? canvas->game_object()->get_component<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  const engine::Rect r = rect->screen_rect();
  const engine::Vector2 p = engine::Input::mouse_position();
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void ZoomInOut::Apply(float d0, float d1) {
  if (!canvas) return;
  engine::Vector3 scale = canvas->local_scale();
  const float zoomed = Zoomed(scale.x, d0, d1, zoomSpeed);
  canvas->set_local_scale({zoomed, zoomed, scale.z});
}

void ZoomInOut::update() {
  if (engine::Input::touch_count() == 2) {
    // Leaves before the scroll view is touched, so it keeps the state it had.
    if (PopupOpen()) return;
    const engine::Touch a = engine::Input::touch(0);
    const engine::Touch b = engine::Input::touch(1);
    // Taking each finger's movement back off gives its previous position, so no distance has to be
    // kept between frames.
    const float d0 = ((a.position - a.delta_position) - (b.position - b.delta_position)).magnitude();
    const float d1 = (a.position - b.position).magnitude();
    Apply(d0, d1);
    if (Scroll) Scroll->set_enabled(false);
    return;
  }
  if (Scroll) Scroll->set_enabled(true);
  const float wheel = engine::Input::mouse_scroll_delta().y;
  // A step of 1 counts as fingers going from 0 to 100 apart, which adds 0.1 at the default speed.
  if (wheel != 0 && !PopupOpen() && PointerOverCanvas()) Apply(0, wheel * WheelPixels);
}
