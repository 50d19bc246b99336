/*
 * Checks the renderer against the active cameras late in each frame and reports only changes. A
 * missing or disabled renderer counts as out of view.
 */
#include "kit/effects/VisibleOfRendererWatcher.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Renderer2D.h"

void VisibleOfRendererWatcher::late_update() {
  auto* renderer = game_object()->get_component<engine::Renderer2D>();
  bool visible = false;
  if (renderer && renderer->is_active_and_enabled())
    for (engine::Camera* camera : engine::Camera::all_active())
      if (camera && renderer->is_visible(*camera)) {
        visible = true;
        break;
      }
  if (visible == isVisible) return;
  // Stored before the event, so listeners that read isVisible see the new state.
  isVisible = visible;
  VisibleChangedEvent.invoke(visible);
}
