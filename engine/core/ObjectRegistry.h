#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Slots with generations: a freed slot bumps its generation, so old handles to it
// answer nullptr even after the slot is reused. Main thread only.
class ObjectRegistry {
 public:
  struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
  };

  // Inline: every handle's get() asks for it.
  static ObjectRegistry& instance() {
    static ObjectRegistry registry;
    return registry;
  }

  Id add(Object* object);
  void remove(Id id);
  Object* get(Id id) const {
    if (id.generation == 0 || id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
  }
  std::size_t live_count() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
