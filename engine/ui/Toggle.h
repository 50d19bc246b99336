/*
 * Declares a two-state widget that may belong to a group. Its state is private, so changes go
 * through the group's rules.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch; its graphic (the check mark) shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle, "Engine.UI.Toggle")
  ENGINE_CLONEABLE(Toggle)

 public:
  Toggle() = default;
  // The group and the listeners are left out: membership needs registration, so a copy joins
  // through set_group.
  Toggle(const Toggle& other)
      : Selectable(other), IPointerClickHandler(other), graphic(other.graphic), is_on_(other.is_on_) {}
  ~Toggle() override;

  Handle<Graphic> graphic;
  Event<bool> on_value_changed;

  bool is_on() const { return is_on_; }
  // Raises on_value_changed when the value changes.
  void set_is_on(bool on);
  void set_is_on_without_notify(bool on);

  ToggleGroup* group() const { return group_.get(); }
  // Null leaves the current group. Joining while on turns the group's other toggles off.
  void set_group(ToggleGroup* group);

  void on_pointer_click(PointerEventData& data) override;
  void on_enable() override;

 private:
  void set(bool on, bool notify);
  void show();

  bool is_on_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace engine
