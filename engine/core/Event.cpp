#include "engine/core/Event.h"

#include <algorithm>

namespace engine::detail {

namespace {
EventToken next_event_token() {
  static EventToken next = 1;
  return next++;
}
}  // namespace

EventList::~EventList() = default;
EventList::EventList(const EventList&) = default;
EventList& EventList::operator=(const EventList&) = default;

std::shared_ptr<EventList::List> EventList::copy() const {
  return entries_ ? std::make_shared<List>(*entries_) : std::make_shared<List>();
}

EventToken EventList::add(const void* owner, std::shared_ptr<const void> handler) {
  auto next = copy();
  const EventToken token = next_event_token();
  next->push_back(Entry{token, owner, std::move(handler)});
  entries_ = std::move(next);
  return token;
}

namespace {
template <class Pred>
bool remove_last(std::shared_ptr<const EventList::List>& entries, Pred pred) {
  if (!entries) return false;
  for (auto i = entries->size(); i-- > 0;) {
    if (pred((*entries)[i])) {
      auto next = std::make_shared<EventList::List>(*entries);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      entries = std::move(next);
      return true;
    }
  }
  return false;
}
}  // namespace

bool EventList::remove(EventToken token) {
  return remove_last(entries_, [token](const Entry& e) { return e.token == token; });
}

bool EventList::remove_owner(const void* owner) {
  return remove_last(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void EventList::remove_all_of(const void* owner) {
  if (!entries_) return;
  auto next = copy();
  std::erase_if(*next, [owner](const Entry& e) { return e.owner == owner; });
  entries_ = std::move(next);
}

void EventList::clear() { entries_.reset(); }

}  // namespace engine::detail
