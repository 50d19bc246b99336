/*
 * Tracks whether a widget is held down and turns that, together with its switches, into a tint on
 * a graphic. Pointer and disable events change the pressed flag and refresh the tint at once, and
 * late_update refreshes it again to pick up switches changed elsewhere.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/TreeStructure.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// The pressed flag and the group cache are not copied: they belong to the source's pointer and
// place in the tree.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      interactable(other.interactable),
      transition(other.transition),
      normal_color(other.normal_color),
      pressed_color(other.pressed_color),
      disabled_color(other.disabled_color),
      target_graphic(other.target_graphic) {}

bool Selectable::is_interactable() const {
  return interactable && game_object() && is_active_and_enabled() && CanvasGroup::interactable_at(*game_object());
}

void Selectable::on_pointer_down(PointerEventData&) {
  // A press that arrives while interaction is off is not remembered, so enabling the widget later
  // does not show it as pressed.
  pressed_ = is_interactable();
  refresh_tint();
}

void Selectable::on_pointer_up(PointerEventData&) {
  pressed_ = false;
  refresh_tint();
}

void Selectable::on_disable() {
  // Cleared before the refresh, which would otherwise leave the pressed colour on.
  pressed_ = false;
  refresh_tint();
}

bool Selectable::groups_allow() {
  // As CanvasGroup::interactable_at, without walking the tree each frame.
  const std::uint64_t now = TreeStructure::generation();
  // The cached pointers count only for the generation they were collected at.
  if (groups_structure_ != now) {
    CanvasGroup::groups_up(*game_object(), groups_);
    groups_structure_ = now;
  }
  return CanvasGroup::interactable_in(groups_);
}

void Selectable::refresh_tint() {
  Graphic* g = target_graphic.get();
  if (!g && game_object()) g = game_object()->get_component<Graphic>();
  if (!g) return;
  if (transition == Transition::None) {
    g->tint = Color::white();
    return;
  }
  // Disabled wins over pressed, so a widget switched off while held shows the disabled colour.
  bool on = interactable && groups_allow();
  g->tint = !on ? disabled_color : pressed_ ? pressed_color : normal_color;
}

}  // namespace engine
