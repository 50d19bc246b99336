/*
 * Plays child tweens on one timeline by turning the eased fraction into a time and moving each
 * child to its own local time. Building inserts entries in start order and stretches duration;
 * apply compares the new time with last_time_ and walks the entries forwards or backwards. A new
 * loop rewinds the children first, except under Yoyo, which runs back through them instead. When
 * the sequence dies, its children die with it.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kEps = 1e-5;
}

// Every refusal comes before the first change, so a throw leaves sequence and child as they were.
// The child's length is read once here; changing the child later does not move the timeline.
void SequenceNode::add(double at, std::shared_ptr<TweenNode> child) {
  if (!child) throw std::logic_error("sequence: null tween");
  if (has_started() || elapsed() > 0) throw std::logic_error("sequence: cannot add to a sequence that has started");
  if (child.get() == this) throw std::logic_error("sequence: cannot add a sequence to itself");
  if (child->in_sequence()) throw std::logic_error("sequence: tween already belongs to a sequence");
  if (child->has_started() || child->is_dead())
    throw std::logic_error("sequence: only fresh tweens can be added");
  if (child->loops < 0) {
    Log::warning("sequence: an endless tween plays once inside a sequence");
    child->loops = 1;
  }
  at = std::max(0.0, at);
  child->mark_in_sequence();
  double length = child->full_length();
  // Equal start times go after the ones already there, so they play in the order added.
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), at,
                              [](double value, const Entry& e) { return value < e.at; });
  entries_.insert(pos, Entry{at, length, std::move(child)});
  last_at_ = at;
  duration = float(std::max(double(duration), at + length));
}

void SequenceNode::append(std::shared_ptr<TweenNode> child) { add(duration, std::move(child)); }
void SequenceNode::join(std::shared_ptr<TweenNode> child) { add(last_at_, std::move(child)); }
void SequenceNode::insert(double at, std::shared_ptr<TweenNode> child) { add(at, std::move(child)); }

void SequenceNode::append_interval(double seconds) {
  if (has_started()) throw std::logic_error("sequence: cannot change a sequence that has started");
  duration = float(double(duration) + std::max(0.0, seconds));
}

void SequenceNode::prepend_interval(double seconds) {
  if (has_started()) throw std::logic_error("sequence: cannot change a sequence that has started");
  seconds = std::max(0.0, seconds);
  for (auto& e : entries_) e.at += seconds;
  last_at_ += seconds;
  duration = float(double(duration) + seconds);
}

void SequenceNode::append_callback(Callback callback) { insert_callback(duration, std::move(callback)); }

void SequenceNode::insert_callback(double at, Callback callback) {
  auto node = std::make_shared<TweenNode>();
  node->on_complete = std::move(callback);
  double keep = last_at_;
  add(at, std::move(node));
  last_at_ = keep;  // a callback is not something to join to
}

void SequenceNode::apply(float eased, int loop) {
  (void)loop;
  const double total = duration;
  const double time = std::clamp(double(eased) * total, 0.0, total);
  if (time >= last_time_) {
    // Entries are read by index: callbacks may not add to a started sequence, so it stays put.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      double local = time - e.at;
      // The tolerance lets a child start even if rounding leaves time a hair short of it. Entries
      // are sorted, so all later ones can wait too.
      if (local < -kEps) break;
      if (e.node->is_dead() || e.node->is_complete()) continue;
      if (!e.node->check_alive()) continue;
      e.node->seek_forward(std::clamp(local, 0.0, e.length));
      // A child's callback may have killed the sequence.
      if (is_dead()) return;
    }
  } else {
    // Latest first, so where two children drive one property the earlier one has the last word.
    for (std::size_t i = entries_.size(); i-- > 0;) {
      Entry& e = entries_[i];
      // Skips children not reached yet and those still finished at the new time. For a child from
      // 1 to 3, going from 4 to 2 seeks 1, to 0.5 seeks 0, and to 3.5 leaves it alone.
      if (e.node->is_dead() || e.at > last_time_ + kEps || time >= e.at + e.length) continue;
      e.node->seek_back(std::max(0.0, time - e.at));
    }
  }
  last_time_ = time;
}

void SequenceNode::rewind_children() {
  for (std::size_t i = entries_.size(); i-- > 0;) {
    Entry& e = entries_[i];
    if (!e.node->is_dead()) e.node->seek_back(0);
  }
  last_time_ = 0;
}

void SequenceNode::begin_loop(int loop) {
  (void)loop;
  if (loop_type != LoopType::Yoyo) rewind_children();
}

void SequenceNode::reset() { rewind_children(); }

void SequenceNode::died() {
  for (auto& e : entries_) e.node->die_silently();
}

}  // namespace engine
