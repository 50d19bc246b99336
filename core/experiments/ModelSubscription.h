#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"

// A model's one handler on something it listens to (remote settings, the clock, merges). It is removed with the
// model and never copied with it: a copy of a model listens to nothing, so no handler outlives its record.
class ModelSubscription {
 public:
  ModelSubscription() = default;
  ModelSubscription(const ModelSubscription&) noexcept {}
  ModelSubscription& operator=(const ModelSubscription&) noexcept { return *this; }
  ~ModelSubscription() { Remove(); }

  // At most one: while subscribed, a second Add keeps the first handler.
  template <class... Args>
  void Add(engine::Event<Args...>& source, std::type_identity_t<std::function<void(Args...)>> handler) {
    if (remove) return;
    engine::EventToken token = source.add(std::move(handler));
    remove = [&source, token] { source.remove(token); };
  }
  // A subscription made through a seam, kept by how to end it; an empty one means none was made.
  void Adopt(std::function<void()> end) {
    if (!remove) remove = std::move(end);
  }
  void Remove() {
    if (auto end = std::exchange(remove, nullptr)) end();
  }
  bool IsSubscribed() const { return static_cast<bool>(remove); }

 private:
  std::function<void()> remove;
};
