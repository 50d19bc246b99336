/*
 * Turns elapsed time into loops, eased fractions and callbacks. advance feeds seek_forward, which
 * waits out the delay, captures the start once, plays every loop boundary it crosses and ends in
 * finish; seek_back and rewind set the state for an earlier time without firing callbacks.
 * Callbacks may kill the node, so dead_ is tested again after those that have more steps behind
 * them.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Summed float frame times land a hair short of round durations (3 x 0.1f < 0.3f).
constexpr double kEps = 1e-5;
}  // namespace

double TweenNode::full_length() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return double(delay) + double(duration) * std::max(loops, 1);
}

void TweenNode::fire(const Callback& callback) {
  if (!callback) return;
  // A copy, so a callback may replace itself through its handle.
  Callback call = callback;
  try {
    call();
  } catch (const std::exception& e) {
    Log::exception(e);
  } catch (...) {
    Log::exception("tween callback threw a non-standard exception");
  }
}

bool TweenNode::check_alive() {
  if (dead_) return false;
  if (!alive) return true;
  // A guard that throws counts as a target that is gone.
  bool ok = false;
  try {
    ok = alive();
  } catch (...) {
    ok = false;
  }
  if (!ok) mark_dead();
  return ok;
}

void TweenNode::mark_dead() {
  if (dead_) return;
  dead_ = true;
  died();
}

void TweenNode::render(int loop, float fraction) {
  // Odd loops of a yoyo run from end to start: loop 1 at fraction 0.25 shows 0.75. Only
  // incremental loops pass their index on to apply; the others pass 0.
  bool backwards = loop_type == LoopType::Yoyo && (loop & 1);
  float x = backwards ? 1 - fraction : fraction;
  apply(evaluate_ease(ease, x), loop_type == LoopType::Incremental ? loop : 0);
}

void TweenNode::advance(double dt) { seek_forward(elapsed_ + dt); }

void TweenNode::seek_forward(double to) {
  if (dead_ || complete_) return;
  elapsed_ = to;
  if (!started_) {
    if (to < double(delay) - kEps) return;
    started_ = true;
    if (!captured_) {
      captured_ = true;
      capture();
    }
    fire(on_start);
    if (dead_) return;
  }
  const int total = loops == 0 ? 1 : loops;
  const double length = duration;
  const double played = std::max(0.0, to - delay);
  // One long step may cross several loops. With duration 1, 3 loops and no delay, a jump to 2.5
  // shows loops 0 and 1 at their ends, firing on_step_complete for each, then loop 2 at 0.5.
  for (int guard = 0;; ++guard) {
    bool crossed = length <= 0 || played >= (loop_ + 1) * length - kEps;
    if (!crossed) {
      render(loop_, float((played - loop_ * length) / length));
      break;
    }
    render(loop_, 1);
    ++completed_loops_;
    fire(on_step_complete);
    if (dead_) return;
    if ((total > 0 && completed_loops_ >= total) || force_complete_) {
      finish();
      return;
    }
    ++loop_;
    begin_loop(loop_);
    // An endless tween of no length loops once per update rather than forever.
    if (length <= 0 || guard > 100000) break;
  }
  fire(on_update);
}

void TweenNode::finish() {
  complete_ = true;
  fire(on_update);
  if (dead_) return;
  fire(on_complete);
  // A child of a sequence stays alive when complete, because seek_back does nothing on a dead
  // node.
  if (dead_ || !auto_kill || in_sequence_) return;
  mark_dead();
  fire(on_kill);
}

void TweenNode::seek_back(double to) {
  if (dead_ || !captured_) return;
  complete_ = false;
  force_complete_ = false;
  elapsed_ = to;
  if (to <= 0 || to < double(delay)) {
    render(0, 0);
    started_ = false;
    loop_ = 0;
    completed_loops_ = 0;
    return;
  }
  const double length = duration;
  const double played = to - delay;
  int loop = length > 0 ? int(played / length) : 0;
  // The exact end belongs to the last loop: with duration 2, 3 loops and no delay, time 6 gives
  // loop 3, cut to 2, shown at fraction 1.
  if (loops > 0) loop = std::min(loop, loops - 1);
  loop_ = loop;
  completed_loops_ = loop;
  render(loop, length > 0 ? float(std::min(1.0, (played - loop * length) / length)) : 1.f);
}

void TweenNode::complete_now() {
  if (dead_ || complete_) return;
  double end;
  if (loops < 0) {
    // An endless tween has no last loop, so this flag makes seek_forward finish at the next loop
    // end.
    force_complete_ = true;
    end = double(delay) + double(duration) * (loop_ + 1);
  } else {
    end = full_length();
  }
  seek_forward(std::max(end, elapsed_) + kEps);
}

void TweenNode::kill(bool complete) {
  if (dead_) return;
  if (complete) {
    complete_now();
    if (dead_) return;
  }
  mark_dead();
  fire(on_kill);
}

void TweenNode::rewind(bool pause) {
  if (dead_) return;
  if (captured_) render(0, 0);
  elapsed_ = 0;
  loop_ = 0;
  completed_loops_ = 0;
  started_ = false;
  complete_ = false;
  force_complete_ = false;
  paused_ = pause;
  reset();
}

}  // namespace engine
