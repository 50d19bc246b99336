#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenNode.h"

namespace engine {

// What Tween and Sequence handles share. A handle never dangles: once its tween is dead
// (killed, finished with auto-kill, or its target gone) it reports inactive and every
// call on it does nothing. Setters return the handle so they chain.
template <class Self>
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}

  // --- settings (take effect on the next update; start values are read at the real start)
  Self& with_ease(Ease ease) { return set([&](TweenNode& n) { n.ease = ease; }); }
  Self& with_delay(float seconds) { return set([&](TweenNode& n) { n.delay = seconds < 0 ? 0 : seconds; }); }
  // count -1: endless; 0 counts as 1.
  Self& with_loops(int count, LoopType type = LoopType::Restart) {
    return set([&](TweenNode& n) {
      n.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
      n.loop_type = type;
    });
  }
  Self& real_time(bool on = true) { return set([&](TweenNode& n) { n.ignore_time_scale = on; }); }
  Self& late_update(bool on = true) { return set([&](TweenNode& n) { n.late = on; }); }
  Self& with_target(std::uint64_t id) { return set([&](TweenNode& n) { n.target = id; }); }
  // When the guard answers false the tween dies silently.
  Self& alive_while(std::function<bool()> guard) { return set([&](TweenNode& n) { n.alive = std::move(guard); }); }
  // Stays after finishing, so it can be restarted.
  Self& keep_when_done(bool keep = true) { return set([&](TweenNode& n) { n.auto_kill = !keep; }); }
  Self& start_paused() { return set([&](TweenNode& n) { n.set_paused(true); }); }
  Self& as_relative(bool on = true) { return set([&](TweenNode& n) { n.relative = on; }); }
  // Plays from the given end value to the value the property has at the start.
  Self& as_from(bool on = true) { return set([&](TweenNode& n) { n.from = on; }); }

  Self& on_start(TweenNode::Callback f) { return set([&](TweenNode& n) { n.on_start = std::move(f); }); }
  Self& on_update(TweenNode::Callback f) { return set([&](TweenNode& n) { n.on_update = std::move(f); }); }
  Self& on_step_complete(TweenNode::Callback f) {
    return set([&](TweenNode& n) { n.on_step_complete = std::move(f); });
  }
  Self& on_complete(TweenNode::Callback f) { return set([&](TweenNode& n) { n.on_complete = std::move(f); }); }
  Self& on_kill(TweenNode::Callback f) { return set([&](TweenNode& n) { n.on_kill = std::move(f); }); }

  // --- state
  bool is_active() const {
    auto n = node_.lock();
    return n && !n->is_dead();
  }
  // Active, not paused and not finished (a tween still in its delay is playing).
  bool is_playing() const {
    auto n = node_.lock();
    return n && !n->is_dead() && !n->is_paused() && !n->is_complete();
  }
  bool is_complete() const {
    auto n = node_.lock();
    return n && n->is_complete();
  }
  double elapsed() const {
    auto n = node_.lock();
    return n ? n->elapsed() : 0;
  }
  int completed_loops() const {
    auto n = node_.lock();
    return n ? n->completed_loops() : 0;
  }
  float duration() const {
    auto n = node_.lock();
    return n ? n->duration : 0;
  }

  // --- control
  // By default its on_complete does not run; complete = true jumps to the end values and runs it first.
  void kill(bool complete = false) {
    if (auto n = live()) n->kill(complete);
  }
  // Jumps to the end at once (running on_step_complete and on_complete); dies unless kept.
  void complete() {
    if (auto n = live()) n->complete_now();
  }
  void pause() {
    if (auto n = live()) n->set_paused(true);
  }
  void play() {
    if (auto n = live()) n->set_paused(false);
  }
  void restart() {
    if (auto n = live()) n->rewind(false);
  }
  void rewind() {
    if (auto n = live()) n->rewind(true);
  }

  std::shared_ptr<TweenNode> node() const { return node_.lock(); }

 protected:
  std::shared_ptr<TweenNode> live() const {
    auto n = node_.lock();
    return n && !n->is_dead() ? n : nullptr;
  }

 private:
  template <class F>
  Self& set(F&& f) {
    if (auto n = live()) f(*n);
    return static_cast<Self&>(*this);
  }

  std::weak_ptr<TweenNode> node_;
};

}  // namespace engine
