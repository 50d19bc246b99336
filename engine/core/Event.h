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
inline EventToken next_event_token() {
  static EventToken next = 1;
  return next++;
}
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
    auto next = copy();
    EventToken token = detail::next_event_token();
    next->push_back(Entry{token, owner, std::move(handler)});
    entries_ = std::move(next);
    return token;
  }

  EventToken operator+=(Handler handler) { return add(std::move(handler)); }

  // Removes the subscription with this token; false if it is not subscribed.
  bool remove(EventToken token) {
    return remove_last([token](const Entry& e) { return e.token == token; });
  }

  // Removes the last subscription made under this owner.
  bool remove_owner(const void* owner) {
    return remove_last([owner](const Entry& e) { return e.owner == owner; });
  }

  // Removes every subscription made under this owner.
  void remove_all_of(const void* owner) {
    if (!entries_) return;
    auto next = copy();
    std::erase_if(*next, [owner](const Entry& e) { return e.owner == owner; });
    entries_ = std::move(next);
  }

  void clear() { entries_.reset(); }

  bool empty() const { return !entries_ || entries_->empty(); }
  std::size_t count() const { return entries_ ? entries_->size() : 0; }
  explicit operator bool() const { return !empty(); }

  void invoke(Args... args) const {
    auto snapshot = entries_;  // keeps the list alive through nested changes
    if (!snapshot) return;
    for (const Entry& e : *snapshot) e.handler(args...);
  }
  void operator()(Args... args) const { invoke(args...); }

 private:
  struct Entry {
    EventToken token;
    const void* owner;
    Handler handler;
  };
  using List = std::vector<Entry>;

  std::shared_ptr<List> copy() const {
    return entries_ ? std::make_shared<List>(*entries_) : std::make_shared<List>();
  }

  template <class Pred>
  bool remove_last(Pred pred) {
    if (!entries_) return false;
    for (auto i = entries_->size(); i-- > 0;) {
      if (pred((*entries_)[i])) {
        auto next = copy();
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        entries_ = std::move(next);
        return true;
      }
    }
    return false;
  }

  // Copy-on-write: a raise holds the old list while handlers change the event.
  std::shared_ptr<const List> entries_;
};

}  // namespace engine
