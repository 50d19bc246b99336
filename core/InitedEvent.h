#pragma once

#include <functional>

#include "engine/core/Event.h"

// A parameterless event for "the data is ready": a handler added once the data
// is ready runs at once and is not kept.
class InitedEvent {
 public:
  using Handler = std::function<void()>;

  explicit InitedEvent(const bool& ready) : ready(ready) {}

  // A zero token when the handler ran at once.
  engine::EventToken add(const void* owner, Handler handler) {
    if (ready) {
      handler();
      return {};
    }
    return handlers.add(owner, std::move(handler));
  }
  engine::EventToken add(Handler handler) { return add(nullptr, std::move(handler)); }
  bool remove(engine::EventToken token) { return handlers.remove(token); }
  bool remove_owner(const void* owner) { return handlers.remove_owner(owner); }
  void clear() { handlers.clear(); }
  std::size_t count() const { return handlers.count(); }

  void invoke() const { handlers.invoke(); }

 private:
  const bool& ready;
  engine::Event<> handlers;
};
