#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Identifies one subscription. Tokens are unique per process, so removing by
// token never hits another subscriber.
using EventToken = std::uint64_t;

namespace detail {

// The subscription list of every Event, whatever its arguments: compiled once here rather than for each
// signature in each file that subscribes. A handler is kept behind a pointer of no particular type; the Event
// that added it knows its type.
class EventList {
 public:
  struct Entry {
    EventToken token;
    const void* owner;
    std::shared_ptr<const void> handler;
  };
  using List = std::vector<Entry>;

  // Constant-initialised, so an event that is a static member is usable before any dynamic initialiser runs.
  constexpr EventList() = default;
  ~EventList();
  EventList(const EventList&);
  EventList& operator=(const EventList&);

  EventToken add(const void* owner, std::shared_ptr<const void> handler);
  bool remove(EventToken token);
  bool remove_owner(const void* owner);
  void remove_all_of(const void* owner);
  void clear();
  std::size_t count() const { return entries_ ? entries_->size() : 0; }
  // The list as it is now, kept alive through changes made while it is walked (null before the first add and
  // after a clear).
  std::shared_ptr<const List> snapshot() const { return entries_; }

 private:
  std::shared_ptr<List> copy() const;

  // Copy-on-write: a raise holds the old list while handlers change the event.
  std::shared_ptr<const List> entries_;
};

}  // namespace detail

// Multicast event. Handlers run in subscription order over the list as it was
// when the raise began: a handler added during a raise waits for the next one,
// a handler removed during a raise still runs in it. Raises may nest.
// Subscriptions may carry an owner key so a listener can drop its own handlers
// without keeping tokens; duplicates are allowed and remove() takes the last.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken add(Handler handler) { return add(nullptr, std::move(handler)); }

  EventToken add(const void* owner, Handler handler) {
    return list_.add(owner, std::make_shared<const Handler>(std::move(handler)));
  }

  EventToken operator+=(Handler handler) { return add(std::move(handler)); }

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
    for (const detail::EventList::Entry& e : *snapshot) (*static_cast<const Handler*>(e.handler.get()))(args...);
  }
  void operator()(Args... args) const { invoke(args...); }

 private:
  detail::EventList list_;
};

}  // namespace engine
