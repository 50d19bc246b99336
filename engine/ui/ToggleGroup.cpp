/*
 * Holds the list of toggles that exclude one another and answers which of them is on. It does not
 * store the active one but asks the toggles each time.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::register_toggle(Toggle* toggle) {
  Handle<Toggle> h(toggle);
  // Registering twice keeps a single entry.
  if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::unregister_toggle(Toggle* toggle) {
  Handle<Toggle> h(toggle);
  // Also sweeps out handles that have become empty.
  std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return t == h || !t; });
}

void ToggleGroup::notify_on(Toggle* toggle) {
  // A copy, because switching a toggle off runs listeners that may add or remove toggles during
  // the loop.
  auto snapshot = toggles_;
  for (auto& h : snapshot)
    if (Toggle* t = h.get(); t && t != toggle && t->is_on()) t->set_is_on(false);
}

bool ToggleGroup::any_on() const { return active_toggle() != nullptr; }

bool ToggleGroup::any_other_on(const Toggle* toggle) const {
  for (auto& h : toggles_)
    if (Toggle* t = h.get(); t && t != toggle && t->is_on() && t->is_active_and_enabled()) return true;
  return false;
}

Toggle* ToggleGroup::active_toggle() const {
  for (auto& h : toggles_)
    if (Toggle* t = h.get(); t && t->is_on() && t->is_active_and_enabled()) return t;
  return nullptr;
}

}  // namespace engine
