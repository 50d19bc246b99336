#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// The timing core shared by every tween kind and by sequences. Reach it through the
// Tween and Sequence handles; subclasses only say how to read the start and how to
// show an eased fraction.
class TweenNode : public std::enable_shared_from_this<TweenNode> {
 public:
  using Callback = std::function<void()>;

  TweenNode() = default;
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // --- settings
  float duration = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;  // -1: endless
  LoopType loop_type = LoopType::Restart;
  bool ignore_time_scale = false;
  bool late = false;
  bool auto_kill = true;
  bool relative = false;  // end is an offset from the start value
  bool from = false;      // play from the end value to the current one
  std::uint64_t target = 0;
  std::function<bool()> alive;

  Callback on_start, on_update, on_step_complete, on_complete, on_kill;

  // --- state
  bool is_dead() const { return dead_; }
  bool is_complete() const { return complete_; }
  bool has_started() const { return started_; }
  bool is_paused() const { return paused_; }
  bool in_sequence() const { return in_sequence_; }
  double elapsed() const { return elapsed_; }
  int completed_loops() const { return completed_loops_; }
  // Delay plus every loop; infinite for endless loops.
  double full_length() const;

  // --- control
  // Moves on by dt (already picked scaled or real by the caller).
  void advance(double dt);
  void set_paused(bool paused) { paused_ = paused; }
  // Jumps to the end (the end of the current loop when endless), running the callbacks on the way.
  void complete_now();
  // complete: run complete_now() first. on_kill runs either way.
  void kill(bool complete = false);
  // Dies without any callback: the target is gone.
  void die_silently() { mark_dead(); }
  // Back to the start values and the start of the delay.
  void rewind(bool pause);

  // For sequences: drive a child to a local time.
  void seek_forward(double to);
  void seek_back(double to);
  void mark_in_sequence() { in_sequence_ = true; }

  // Answers false (and dies silently) once the alive guard says the target is gone.
  bool check_alive();

 protected:
  // Reads start values; called once, when the tween really starts.
  virtual void capture() {}
  // Shows the eased fraction (0..1, may overshoot) of the given loop.
  virtual void apply(float eased, int loop) {
    (void)eased;
    (void)loop;
  }
  // A new loop begins (loop is its index).
  virtual void begin_loop(int loop) { (void)loop; }
  // After a rewind to the very start.
  virtual void reset() {}
  // Once, when the node dies for any reason.
  virtual void died() {}

  void fire(const Callback& callback);
  bool captured() const { return captured_; }

 private:
  void mark_dead();
  void render(int loop, float fraction);
  void finish();

  double elapsed_ = 0;
  int loop_ = 0;
  int completed_loops_ = 0;
  bool started_ = false;
  bool captured_ = false;
  bool complete_ = false;
  bool dead_ = false;
  bool paused_ = false;
  bool in_sequence_ = false;
  bool force_complete_ = false;
};

}  // namespace engine
