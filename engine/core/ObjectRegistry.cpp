#include "engine/core/ObjectRegistry.h"

namespace engine {

ObjectRegistry::Id ObjectRegistry::add(Object* object) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[slot];
  s.object = object;
  if (++s.generation == 0) s.generation = 1;
  return {slot, s.generation};
}

void ObjectRegistry::remove(Id id) {
  if (id.slot >= slots_.size()) return;
  Slot& s = slots_[id.slot];
  if (s.generation != id.generation || !s.object) return;
  s.object = nullptr;
  // Bump now so stale handles fail even before the slot is reused.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(id.slot);
}

}  // namespace engine
