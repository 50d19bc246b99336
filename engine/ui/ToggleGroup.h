#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

// At most one of its toggles is on; with allow_switch_off false, exactly one once any is.
class ToggleGroup : public Component {
  ENGINE_COMPONENT(ToggleGroup, "Engine.UI.ToggleGroup")

 public:
  ToggleGroup() = default;

  bool allow_switch_off = false;

  void register_toggle(Toggle* toggle);
  void unregister_toggle(Toggle* toggle);
  // Turns the others off.
  void notify_on(Toggle* toggle);
  bool any_on() const;
  bool any_other_on(const Toggle* toggle) const;
  Toggle* active_toggle() const;

 private:
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
