#pragma once

#include <memory>
#include <utility>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Handle to a sequence. Building it after it has started throws std::logic_error, as does
// adding a tween that already runs or belongs to another sequence.
class Sequence : public TweenHandle<Sequence> {
 public:
  using TweenHandle::TweenHandle;

  template <class H>
  Sequence& append(const TweenHandle<H>& child) {
    if (auto s = seq()) s->append(child.node());
    return *this;
  }
  template <class H>
  Sequence& join(const TweenHandle<H>& child) {
    if (auto s = seq()) s->join(child.node());
    return *this;
  }
  template <class H>
  Sequence& insert(float at, const TweenHandle<H>& child) {
    if (auto s = seq()) s->insert(at, child.node());
    return *this;
  }
  Sequence& append_interval(float seconds) {
    if (auto s = seq()) s->append_interval(seconds);
    return *this;
  }
  Sequence& prepend_interval(float seconds) {
    if (auto s = seq()) s->prepend_interval(seconds);
    return *this;
  }
  Sequence& append_callback(TweenNode::Callback f) {
    if (auto s = seq()) s->append_callback(std::move(f));
    return *this;
  }
  Sequence& insert_callback(float at, TweenNode::Callback f) {
    if (auto s = seq()) s->insert_callback(at, std::move(f));
    return *this;
  }

  // To pass a sequence where a Tween handle is wanted.
  Tween as_tween() const { return Tween(node()); }

 private:
  std::shared_ptr<SequenceNode> seq() const { return std::dynamic_pointer_cast<SequenceNode>(live()); }
};

}  // namespace engine
