/*
 * Keeps the list of registered tweens and advances it in two passes a frame, one for normal and
 * one for late tweens. Callbacks may add or kill tweens at any point, so a pass only marks nodes
 * dead, and drop_dead removes them once updating_ is false again. Nodes that belong to a sequence
 * are skipped and dropped from the list as well.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SubsystemHooks.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager& TweenManager::instance() {
  static TweenManager manager;
  // A static initializer runs once, so the hooks are joined on the first call only. The lambdas
  // need no capture because manager has static storage.
  static const bool joined = SubsystemHooks::join({
      .name = "tweens",
      .update = [] { manager.update(Time::delta_time(), Time::unscaled_delta_time(), false); },
      .late_update = [] { manager.update(Time::delta_time(), Time::unscaled_delta_time(), true); },
      .reset = [] { manager.clear(); },
  });
  (void)joined;
  return manager;
}

void TweenManager::add(std::shared_ptr<TweenNode> node) {
  if (node) nodes_.push_back(std::move(node));
}

void TweenManager::update(float scaled_dt, float unscaled_dt, bool late_phase) {
  if (updating_) return;  // a callback pumping the loop again must not re-enter
  updating_ = true;
  const std::size_t count = nodes_.size();
  // Goes by index up to the old size: a callback may add a tween and reallocate nodes_, which
  // would break iterators. The new tween waits for a later pass.
  for (std::size_t i = 0; i < count; ++i) {
    // Nothing leaves nodes_ during the pass, so the pointer outlives its callbacks.
    TweenNode* node = nodes_[i].get();
    if (node->is_dead() || node->in_sequence() || node->is_paused() || node->is_complete()) continue;
    if (node->late != late_phase) continue;
    if (!node->check_alive()) continue;
    try {
      node->advance(node->ignore_time_scale ? unscaled_dt : scaled_dt);
    } catch (const std::exception& e) {
      Log::exception(e);
      // Callback exceptions are caught in fire, so what arrives here comes from elsewhere, such as
      // a getter or setter. The tween dies so that it doesn't throw again every frame.
      node->die_silently();
    } catch (...) {
      Log::exception("tween update threw a non-standard exception");
      node->die_silently();
    }
  }
  updating_ = false;
  drop_dead();
}

void TweenManager::drop_dead() {
  if (updating_) return;
  std::erase_if(nodes_, [](const auto& n) { return n->is_dead() || n->in_sequence(); });
}

std::vector<std::shared_ptr<TweenNode>> TweenManager::snapshot() const { return nodes_; }

std::size_t TweenManager::kill_all(bool complete) {
  std::size_t killed = 0;
  // Walks a copy, since on_complete and on_kill may add tweens to nodes_; those survive this call.
  // The dead check is made per node because an earlier callback may have killed a later one.
  for (auto& node : snapshot()) {
    if (node->is_dead() || node->in_sequence()) continue;
    node->kill(complete);
    ++killed;
  }
  drop_dead();
  return killed;
}

std::size_t TweenManager::kill_target(std::uint64_t target, bool complete) {
  std::size_t killed = 0;
  for (auto& node : snapshot()) {
    if (node->target != target || node->is_dead() || node->in_sequence()) continue;
    node->kill(complete);
    ++killed;
  }
  drop_dead();
  return killed;
}

bool TweenManager::is_tweening(std::uint64_t target, bool playing_only) const {
  for (const auto& node : nodes_) {
    if (node->target != target || node->is_dead() || node->in_sequence()) continue;
    if (playing_only && (node->is_paused() || node->is_complete())) continue;
    return true;
  }
  return false;
}

std::size_t TweenManager::active_count() const {
  return std::size_t(std::count_if(nodes_.begin(), nodes_.end(),
                                   [](const auto& n) { return !n->is_dead() && !n->in_sequence(); }));
}

// When called from a callback during a pass, drop_dead does nothing here and the pass itself
// removes the nodes at its end.
void TweenManager::clear() {
  for (auto& node : nodes_) node->die_silently();
  seed_ = 1;
  drop_dead();
}

}  // namespace engine
