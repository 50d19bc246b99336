#pragma once

#include <cstdint>

namespace engine {

class GameObject;

// Tells what a layout reads changed: the hierarchy, an active or enabled flag, a component added or removed, a
// rect's settings. The generation lets values derived from the tree (rects) know they are stale; the listener (the
// ui's canvases) lays out again only the trees touched.
class TreeChanges {
 public:
  // Null: anything may have changed (the screen's size, the fonts).
  using Listener = void (*)(GameObject* object);

  static std::uint64_t generation() { return generation_; }
  // Something at `object` changed that derived sizes depend on.
  static void changed(GameObject& object) {
    ++generation_;
    if (listener_) listener_(&object);
  }
  // Only where `object` is placed changed: sizes stay valid, its canvas is placed again.
  static void moved(GameObject& object) {
    if (listener_ && !placing_) listener_(&object);
  }
  // The draw order may have changed (a renderer's sorting layer or order) while sizes and places stay; a change
  // above moves the draw order too.
  static std::uint64_t order_generation() { return order_generation_; }
  static void reordered() { ++order_generation_; }
  // Anything may have changed.
  static void changed_everywhere() {
    ++generation_;
    if (listener_) listener_(nullptr);
  }
  static void set_listener(Listener listener) { listener_ = listener; }

  // Layout left for later: a frame that draws nothing lays nothing out, and what the pass would place is placed
  // before anything reads it (a laid-out transform or a rect, a hit-test, the next frame drawn).
  using Settle = void (*)();
  static void set_settle(Settle settle) { settle_ = settle; }
  static void owe_layout() { owed_ = settle_ != nullptr; }
  static bool layout_owed() { return owed_; }
  // The pass runs now if one is owed.
  static void settle() {
    if (!owed_) return;
    owed_ = false;
    settle_();
  }
  // A full pass ran: nothing is owed.
  static void laid_out() { owed_ = false; }

  // A layout pass writes positions it derives: moves while one runs are its own.
  static bool placing() { return placing_ > 0; }
  class Placing {
   public:
    Placing() { ++placing_; }
    ~Placing() { --placing_; }
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;
  };

 private:
  // ProcessState: the generations only grow, and the listener is a plain function of the ui; nothing to reset.
  static inline std::uint64_t generation_ = 1;
  static inline std::uint64_t order_generation_ = 1;
  static inline Listener listener_ = nullptr;
  static inline int placing_ = 0;
  // ProcessState: owed only between a frame that drew nothing and the next read; the settle is a plain function of
  // the render system.
  static inline bool owed_ = false;
  static inline Settle settle_ = nullptr;
};

}  // namespace engine
