#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

// A timeline of child tweens. The sequence owns its children: the manager never updates
// them on their own, and their own time-scale and late flags do not count.
// A child's delay is a pause on the timeline before it. Endless children play once.
// Incremental loops of a whole sequence play as Restart.
class SequenceNode : public TweenNode {
 public:
  SequenceNode() { ease = Ease::Linear; }

  void append(std::shared_ptr<TweenNode> child);
  // At the same time as the last appended, joined or inserted child.
  void join(std::shared_ptr<TweenNode> child);
  void insert(double at, std::shared_ptr<TweenNode> child);
  void append_interval(double seconds);
  // Moves everything later by `seconds`.
  void prepend_interval(double seconds);
  void append_callback(Callback callback);
  void insert_callback(double at, Callback callback);

  std::size_t child_count() const { return entries_.size(); }

 protected:
  void apply(float eased, int loop) override;
  void begin_loop(int loop) override;
  void reset() override;
  void died() override;

 private:
  struct Entry {
    double at;
    double length;
    std::shared_ptr<TweenNode> node;
  };
  void add(double at, std::shared_ptr<TweenNode> child);
  void rewind_children();

  std::vector<Entry> entries_;  // sorted by start time, stable
  double last_at_ = 0;
  double last_time_ = 0;
};

}  // namespace engine
