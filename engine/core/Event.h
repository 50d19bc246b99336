#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Identifies one subscription. Tokens are unique per process, so removing by
// token never hits another subscriber.
using EventToken = std::uint64_t;

class Subscription;

namespace detail {

// The subscription list of every Event, whatever its arguments: compiled once here rather than for each
// signature in each file that subscribes. A handler is kept in a slot of no particular type; the Event
// that added it knows its type.
class EventList {
 public:
  // Turns dead when its Subscription ends, so a raise already under way skips it too.
  struct Slot {
    bool live = true;
  };
  template <class H>
  struct HandlerSlot : Slot {
    explicit HandlerSlot(H h) : handler(std::move(h)) {}
    H handler;
  };
  struct Entry {
    EventToken token;
    const void* owner;
    std::shared_ptr<Slot> slot;
  };
  using List = std::vector<Entry>;
  // Held shared so that a Subscription can reach the list weakly and outlive its event.
  struct Core {
    std::shared_ptr<const List> entries;
  };

  // Constant-initialised, so an event that is a static member is usable before any dynamic initialiser runs.
  constexpr EventList() = default;
  ~EventList();
  EventList(const EventList&);
  EventList& operator=(const EventList&);

  EventToken add(const void* owner, std::shared_ptr<Slot> slot);
  Subscription subscribe(std::shared_ptr<Slot> slot);
  bool remove(EventToken token);
  bool remove_owner(const void* owner);
  void remove_all_of(const void* owner);
  void clear();
  std::size_t count() const { return core_ && core_->entries ? core_->entries->size() : 0; }
  // The list as it is now, kept alive through changes made while it is walked (null before the first add and
  // after a clear).
  std::shared_ptr<const List> snapshot() const { return core_ ? core_->entries : nullptr; }

  static void end(const std::weak_ptr<Core>& core, const std::weak_ptr<Slot>& slot, EventToken token);

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace detail

// One handler on one event, removed when this is destroyed or reset; from then on it runs no more, not even in a
// raise already under way. Safe when the event is gone first. Move-only.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      core_ = std::move(other.core_);
      slot_ = std::move(other.slot_);
      token_ = other.token_;
      other.token_ = 0;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset();
  // False once reset, and once the event dropped the handler (removed, cleared or destroyed).
  bool active() const;
  explicit operator bool() const { return active(); }

 private:
  friend class detail::EventList;
  std::weak_ptr<detail::EventList::Core> core_;
  std::weak_ptr<detail::EventList::Slot> slot_;
  EventToken token_ = 0;
};

// Multicast event. Handlers run in subscription order over the list as it was
// when the raise began: a handler added during a raise waits for the next one,
// a handler removed during a raise still runs in it. Raises may nest.
// Subscriptions may carry an owner key so a listener can drop its own handlers
// without keeping tokens; duplicates are allowed and remove() takes the last.
// subscribe() ties the handler to the Subscription it answers instead: ending
// that one also stops the handler in a raise under way.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken add(Handler handler) { return add(nullptr, std::move(handler)); }

  EventToken add(const void* owner, Handler handler) { return list_.add(owner, make_slot(std::move(handler))); }

  EventToken operator+=(Handler handler) { return add(std::move(handler)); }

  Subscription subscribe(Handler handler) { return list_.subscribe(make_slot(std::move(handler))); }

  // Removes the subscription with this token; false if it is not subscribed.
  bool remove(EventToken token) { return list_.remove(token); }

  // Removes the last subscription made under this owner.
  bool remove_owner(const void* owner) { return list_.remove_owner(owner); }

  // Removes every subscription made under this owner.
  void remove_all_of(const void* owner) { list_.remove_all_of(owner); }

  void clear() { list_.clear(); }

  bool empty() const { return list_.count() == 0; }
  std::size_t count() const { return list_.count(); }
  explicit operator bool() const { return !empty(); }

  void invoke(Args... args) const {
    const auto snapshot = list_.snapshot();
    if (!snapshot) return;
    for (const detail::EventList::Entry& e : *snapshot) {
      const auto& slot = static_cast<const Slot&>(*e.slot);
      if (slot.live) slot.handler(args...);
    }
  }
  void operator()(Args... args) const { invoke(args...); }

 private:
  using Slot = detail::EventList::HandlerSlot<Handler>;
  static std::shared_ptr<detail::EventList::Slot> make_slot(Handler handler) {
    return std::make_shared<Slot>(std::move(handler));
  }

  detail::EventList list_;
};

}  // namespace engine
