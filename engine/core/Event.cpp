/*
 * Keeps an event's handlers in lists that are replaced, not edited: adding or removing one builds
 * a new list, so whoever still holds the old one can finish walking it. The entries own the
 * handlers' slots. A Subscription has only weak references and a token, so it keeps neither the
 * event nor the handler alive.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine::detail {

namespace {
EventToken next_event_token() {
  // Counting starts at 1 because a Subscription reads 0 as holding nothing.
  static EventToken next = 1;
  return next++;
}

// The list without the entries whose Subscription has ended; a copy to change, as a raise may hold the old one.
std::shared_ptr<EventList::List> live_copy(const std::shared_ptr<const EventList::List>& entries) {
  auto next = std::make_shared<EventList::List>();
  if (!entries) return next;
  next->reserve(entries->size() + 1);
  for (const EventList::Entry& e : *entries)
    if (e.slot->live) next->push_back(e);
  return next;
}

template <class Pred>
bool remove_last(std::shared_ptr<const EventList::List>& entries, Pred pred) {
  if (!entries) return false;
  // Walks from the back, so the newest match goes: with owners A, B, A, removing A takes out the
  // third entry.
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

EventList::~EventList() = default;

// A copy has its own list with the same handlers; a Subscription ends its handler in both.
EventList::EventList(const EventList& other)
    : core_(other.core_ ? std::make_shared<Core>(Core{other.core_->entries}) : nullptr) {}

EventList& EventList::operator=(const EventList& other) {
  // Both cores point at the same list until one side changes, which gives that side a list of its
  // own.
  if (this != &other) core_ = other.core_ ? std::make_shared<Core>(Core{other.core_->entries}) : nullptr;
  return *this;
}

EventToken EventList::add(const void* owner, std::shared_ptr<Slot> slot) {
  if (!core_) core_ = std::make_shared<Core>();
  auto next = live_copy(core_->entries);
  const EventToken token = next_event_token();
  next->push_back(Entry{token, owner, std::move(slot)});
  core_->entries = std::move(next);
  return token;
}

Subscription EventList::subscribe(std::shared_ptr<Slot> slot) {
  Subscription s;
  s.slot_ = slot;
  s.token_ = add(nullptr, std::move(slot));
  // Read only after add(), which makes the core if the event has none yet.
  s.core_ = core_;
  return s;
}

bool EventList::remove(EventToken token) {
  return core_ && remove_last(core_->entries, [token](const Entry& e) { return e.token == token; });
}

bool EventList::remove_owner(const void* owner) {
  return core_ && remove_last(core_->entries, [owner](const Entry& e) { return e.owner == owner; });
}

void EventList::remove_all_of(const void* owner) {
  if (!core_ || !core_->entries) return;
  auto next = live_copy(core_->entries);
  std::erase_if(*next, [owner](const Entry& e) { return e.owner == owner; });
  core_->entries = std::move(next);
}

void EventList::clear() {
  // The core stays, so a Subscription still finds it and sees that no entries are left.
  if (core_) core_->entries.reset();
}

void EventList::end(const std::weak_ptr<Core>& core, const std::weak_ptr<Slot>& slot, EventToken token) {
  // The flag also reaches copies of the event, which share the slot. The removal below touches one
  // core only, so a copy can hold the dead entry until its next add().
  if (const auto s = slot.lock()) s->live = false;
  if (const auto c = core.lock()) remove_last(c->entries, [token](const Entry& e) { return e.token == token; });
}

}  // namespace engine::detail

namespace engine {

void Subscription::reset() {
  if (token_ == 0) return;
  detail::EventList::end(core_, slot_, token_);
  core_.reset();
  slot_.reset();
  token_ = 0;
}

bool Subscription::active() const {
  if (token_ == 0) return false;
  const auto slot = slot_.lock();
  const auto core = core_.lock();
  if (!slot || !slot->live || !core || !core->entries) return false;
  // A live slot is not enough, as remove() takes the entry out but leaves the flag set.
  return std::any_of(core->entries->begin(), core->entries->end(), [this](const auto& e) { return e.token == token_; });
}

}  // namespace engine
