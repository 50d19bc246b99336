/*
 * Switches a flag, shows or hides a graphic to match, and keeps a group informed so that its other
 * toggles go off. Clicks and both public setters end in set, where the group can refuse a
 * switch-off.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->unregister_toggle(this);
}

void Toggle::set_group(ToggleGroup* group) {
  // Leaving the old group first keeps a toggle from being listed in two groups.
  if (ToggleGroup* old = group_.get()) old->unregister_toggle(this);
  group_ = Handle<ToggleGroup>(group);
  if (group) {
    group->register_toggle(this);
    if (is_on_) group->notify_on(this);
  }
}

void Toggle::set_is_on(bool on) { set(on, true); }
void Toggle::set_is_on_without_notify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
  if (on == is_on_) return;
  ToggleGroup* g = group_.get();
  // The group's last toggle on stays on unless the group lets it go.
  if (!on && g && !g->allow_switch_off && !g->any_other_on(this) && is_active_and_enabled()) return;
  // Stored before the group is told: the others may then switch off because they find this one on.
  is_on_ = on;
  if (on && g) g->notify_on(this);
  show();
  if (notify) on_value_changed.invoke(on);
}

void Toggle::on_pointer_click(PointerEventData& data) {
  if (!is_interactable()) return;
  data.used = true;
  set_is_on(!is_on_);
}

void Toggle::on_enable() {
  Selectable::on_enable();
  show();
}

void Toggle::show() {
  if (Graphic* g = graphic.get()) g->set_enabled(is_on_);
}

}  // namespace engine
