/*
 * Runs coroutines cooperatively on the caller's thread. start() wraps a frame in an entry and runs
 * the body at once; a co_await goes through an awaiter to wait_ready() and, if it must wait, to
 * suspend_on(), which parks the entry. The fixed, frame and end-of-frame passes test parked
 * entries with due() and continue them through resume_entry(), which also cleans up finished or
 * stopped ones. entries_ owns the records, while live_ finds the unfinished ones by id. Since
 * bodies and destructors can call back in, busy_ keeps compact() from freeing records until the
 * outermost call is done.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

// A record outlives its frame: it is freed only once alive is false and frame is empty, so callers
// up the stack can still read it after the routine ends.
struct RoutineEntry {
  RoutineScheduler* scheduler = nullptr;
  std::uint64_t id = 0;
  std::uint64_t owner = 0;
  Routine::Handle frame;
  bool alive = true;       // neither finished nor stopped
  bool running = false;    // its body is on the stack right now
  bool suspended = false;  // parked on `wait`
  WaitRequest wait;
  std::int64_t wait_frame = 0;    // frame the wait began in
  std::int64_t target_frame = 0;  // for frame waits
  double target_time = 0;         // for time waits
  std::uint64_t wait_serial = 0;  // pass serial when it suspended
  std::uint64_t parent = 0;       // set for a child run inside a parent
  std::uint64_t child = 0;        // the child it runs inside itself
  std::vector<std::uint64_t> waiters;
};

}  // namespace detail

using detail::RoutineEntry;
using detail::WaitKind;

namespace {

std::uint64_t next_routine_id() {
  static std::uint64_t next = 1;
  return next++;
}

// Call it only while an exception is being handled: the bare throw rethrows that exception to sort
// it by type, and with none in flight it would terminate the program.
void log_current_exception() noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      Log::exception(e);
    } catch (...) {
      Log::exception(std::string_view("routine threw a value that is not a std::exception"));
    }
  } catch (...) {
    // Logging must never take the loop down.
  }
}

// Clocks are sums of float frame deltas: allow for their rounding.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

bool RoutineHandle::is_running() const { return RoutineScheduler::instance().is_running(*this); }

void Routine::promise_type::unhandled_exception() noexcept { log_current_exception(); }

Routine::ChildAwaiter::~ChildAwaiter() {
  if (child) child.destroy();
}

// Taking the child out first leaves the destructor nothing to destroy, so the frame has one owner.
// Returning false resumes the parent at once.
bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<>) {
  Handle c = std::exchange(child, {});
  if (!entry->alive) {
    c.destroy();
    return true;
  }
  return entry->scheduler->start_child(entry, c);
}

bool detail::WaitAwaiter::await_ready() {
  if (!entry->alive) return false;  // stopped: suspend so the frame can go
  return entry->scheduler->wait_ready(entry, request);
}

bool detail::WaitAwaiter::await_suspend(std::coroutine_handle<>) {
  // A stopped entry is not parked; suspending returns control to resume_entry(), whose
  // after_resume() then destroys the frame.
  if (entry->alive) entry->scheduler->suspend_on(entry, std::move(request));
  return true;
}

// Keeps entries in place while anything is under way; the last one out compacts.
class BusyGuard {
 public:
  explicit BusyGuard(int& busy) : busy_(busy) { ++busy_; }
  ~BusyGuard() { --busy_; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  int& busy_;
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
  clear();
  entries_.clear();
}

RoutineScheduler& RoutineScheduler::instance() {
  static RoutineScheduler scheduler;
  return scheduler;
}

// live_ loses an entry when it finishes or is stopped, so null means ended or never started; id 0
// is never issued.
RoutineEntry* RoutineScheduler::find(std::uint64_t id) const {
  auto it = live_.find(id);
  return it == live_.end() ? nullptr : it->second;
}

RoutineHandle RoutineScheduler::current() const { return current_ ? RoutineHandle{current_->id} : RoutineHandle{}; }

bool RoutineScheduler::is_running(RoutineHandle handle) const { return find(handle.id) != nullptr; }

std::size_t RoutineScheduler::running_count() const { return live_.size(); }

std::size_t RoutineScheduler::running_count(std::uint64_t owner_id) const {
  return static_cast<std::size_t>(
      std::count_if(live_.begin(), live_.end(), [owner_id](const auto& kv) { return kv.second->owner == owner_id; }));
}

RoutineEntry* RoutineScheduler::begin(std::uint64_t owner_id, Routine::Handle handle, std::uint64_t parent) {
  auto entry = std::make_unique<RoutineEntry>();
  entry->scheduler = this;
  entry->id = next_routine_id();
  entry->owner = owner_id;
  entry->frame = handle;
  entry->parent = parent;
  entry->wait_serial = pass_serial_;
  handle.promise().entry = entry.get();
  RoutineEntry* raw = entry.get();
  entries_.push_back(std::move(entry));
  live_[raw->id] = raw;
  return raw;
}

// The body runs up to its first wait before this returns, so the handle may already name an ended
// routine.
RoutineHandle RoutineScheduler::start(std::uint64_t owner_id, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  RoutineHandle result;
  {
    BusyGuard guard(busy_);
    RoutineEntry* entry = begin(owner_id, handle, 0);
    result.id = entry->id;
    resume_entry(entry);
  }
  compact();
  return result;
}

void RoutineScheduler::resume_entry(RoutineEntry* entry) {
  BusyGuard guard(busy_);
  entry->suspended = false;
  entry->child = 0;
  entry->wait = {};
  entry->running = true;
  detail::RoutineEntry* outer = std::exchange(current_, entry);
  entry->frame.resume();
  current_ = outer;
  entry->running = false;
  after_resume(entry);
}

// Runs after each resume, when the frame is suspended and can be destroyed. A body that reached
// its end counts as done even if it was stopped on the way.
void RoutineScheduler::after_resume(RoutineEntry* entry) {
  if (!entry->frame) return;
  if (entry->frame.done()) {
    finish(entry);
  } else if (!entry->alive) {
    destroy_frame(entry);  // stopped while it ran
  }
}

void RoutineScheduler::finish(RoutineEntry* entry) {
  bool was_alive = entry->alive;
  entry->alive = false;
  entry->suspended = false;
  live_.erase(entry->id);
  destroy_frame(entry);
  // A stopped routine's waiters find out at their next check instead.
  if (was_alive) wake_waiters(entry->id, std::move(entry->waiters));
}

// Resumes waiters at once, not at the next frame pass. Each is looked up again, because an earlier
// one may have stopped it or it may have moved on to another wait.
void RoutineScheduler::wake_waiters(std::uint64_t ended, std::vector<std::uint64_t> waiters) {
  for (std::uint64_t id : waiters) {
    RoutineEntry* w = find(id);
    if (w && w->suspended && !w->running && w->wait.kind == WaitKind::Routine && w->wait.routine == ended) {
      resume_entry(w);
    }
  }
}

// A running body cannot lose its frame under it, so after_resume() destroys that later. The child
// it waits inside is stopped too; stopping only a child leaves the parent to go on at a later
// frame pass.
void RoutineScheduler::kill(RoutineEntry* entry) {
  if (!entry->alive) return;
  entry->alive = false;
  entry->suspended = false;
  live_.erase(entry->id);
  std::uint64_t child = entry->child;
  if (!entry->running) destroy_frame(entry);
  if (child != 0) {
    RoutineEntry* c = find(child);
    if (c && c->parent == entry->id) kill(c);
  }
}

void RoutineScheduler::destroy_frame(RoutineEntry* entry) {
  if (!entry->frame) return;
  BusyGuard guard(busy_);
  // Emptying entry->frame first keeps a nested call from destroying the same frame twice; the
  // guard keeps the entry itself in place.
  Routine::Handle frame = std::exchange(entry->frame, {});
  entry->wait = {};
  frame.destroy();  // locals' destructors may call back into the scheduler
}

void RoutineScheduler::stop(RoutineHandle handle) {
  {
    BusyGuard guard(busy_);
    if (RoutineEntry* entry = find(handle.id)) kill(entry);
  }
  compact();
}

void RoutineScheduler::stop_all(std::uint64_t owner_id) {
  {
    BusyGuard guard(busy_);
    // Indexing with a fresh size() copes with destructors that start routines: push_back may move
    // the vector's storage, and the new entries are visited too.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      RoutineEntry* entry = entries_[i].get();
      if (entry->alive && entry->owner == owner_id) kill(entry);
    }
  }
  compact();
}

void RoutineScheduler::clear() {
  {
    BusyGuard guard(busy_);
    for (std::size_t i = 0; i < entries_.size(); ++i) kill(entries_[i].get());
  }
  compact();
}

void RoutineScheduler::resume_fixed() { run_pass(Pass::Fixed); }
void RoutineScheduler::resume_frame() { run_pass(Pass::Frame); }
void RoutineScheduler::resume_end_of_frame() { run_pass(Pass::EndOfFrame); }

void RoutineScheduler::run_pass(Pass pass) {
  {
    BusyGuard guard(busy_);
    std::uint64_t serial = ++pass_serial_;
    // Routines started during the pass sit past `count` and wait for the next one.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      RoutineEntry* entry = entries_[i].get();
      // If pass 8 wakes a routine and it waits again, it is stamped 8, so 8 >= 8 skips it until
      // pass 9 and it cannot run twice in one pass.
      if (!entry->alive || entry->running || !entry->suspended || entry->wait_serial >= serial) continue;
      bool go = false;
      try {
        go = due(entry, pass);
      } catch (...) {
        log_current_exception();  // a throwing predicate ends its routine
        finish(entry);
        continue;
      }
      if (go) resume_entry(entry);
    }
  }
  compact();
}

bool RoutineScheduler::due(RoutineEntry* entry, Pass pass) {
  const detail::WaitRequest& w = entry->wait;
  switch (pass) {
    case Pass::Fixed:
      return w.kind == WaitKind::FixedUpdate;
    case Pass::EndOfFrame:
      return w.kind == WaitKind::EndOfFrame;
    case Pass::Frame:
      break;
  }
  switch (w.kind) {
    case WaitKind::NextFrame:
    case WaitKind::Frames:
      return Time::frame_count() >= entry->target_frame;
    case WaitKind::Seconds:
      // WaitForSeconds{1} begun at 2.0 targets 3.0 and is due from 2.999999; the frame test holds
      // even a zero wait until the next frame.
      return Time::frame_count() > entry->wait_frame && Time::time() >= entry->target_time - kTimeEpsilon;
    case WaitKind::RealSeconds:
      return Time::frame_count() > entry->wait_frame && Time::unscaled_time() >= entry->target_time - kTimeEpsilon;
    case WaitKind::Until:
      return !w.predicate || w.predicate();
    case WaitKind::While:
      return !w.predicate || !w.predicate();
    case WaitKind::Routine:
      // Also catches routines that were stopped, whose waiters were not woken directly.
      return find(w.routine) == nullptr;
    case WaitKind::Async:
      return !w.operation || w.operation->is_done();
    case WaitKind::None:
      return true;
    case WaitKind::FixedUpdate:
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

// Checked before suspending, so a satisfied wait costs no frame. An exception here, from a
// predicate or the self-wait check, surfaces at the co_await inside the body, which may catch it;
// one thrown in due() ends the routine.
bool RoutineScheduler::wait_ready(RoutineEntry* entry, const detail::WaitRequest& request) {
  switch (request.kind) {
    case WaitKind::Until:
      return !request.predicate || request.predicate();
    case WaitKind::While:
      return !request.predicate || !request.predicate();
    case WaitKind::Routine:
      if (request.routine == entry->id) throw std::logic_error("a routine cannot wait for itself to end");
      return find(request.routine) == nullptr;
    case WaitKind::Async:
      return !request.operation || request.operation->is_done();
    case WaitKind::None:
      return true;
    default:
      return false;
  }
}

void RoutineScheduler::suspend_on(RoutineEntry* entry, detail::WaitRequest request) {
  entry->wait = std::move(request);
  entry->suspended = true;
  entry->wait_serial = pass_serial_;
  entry->wait_frame = Time::frame_count();
  const detail::WaitRequest& w = entry->wait;
  switch (w.kind) {
    case WaitKind::NextFrame:
      entry->target_frame = entry->wait_frame + 1;
      break;
    case WaitKind::Frames:
      // Begun in frame 10, a wait of 3 targets frame 13, while 0 or -2 becomes 1 and targets 11.
      entry->target_frame = entry->wait_frame + std::max<std::int64_t>(1, static_cast<std::int64_t>(w.amount));
      break;
    case WaitKind::Seconds:
      entry->target_time = Time::time() + w.amount;
      break;
    case WaitKind::RealSeconds:
      entry->target_time = Time::unscaled_time() + w.amount;
      break;
    case WaitKind::Routine:
      if (RoutineEntry* awaited = find(w.routine)) awaited->waiters.push_back(entry->id);
      break;
    default:
      break;
  }
}

// The child runs before the parent is parked, so its end cannot wake the parent here; c->alive
// then decides between parking the parent and going straight on. The guard keeps c readable after
// the child has ended.
bool RoutineScheduler::start_child(RoutineEntry* parent, Routine::Handle child) {
  BusyGuard guard(busy_);
  RoutineEntry* c = begin(parent->owner, child, parent->id);
  parent->child = c->id;
  resume_entry(c);
  if (!parent->alive) return true;  // stopped by the child: suspend so it can be dropped
  if (c->alive) {
    detail::WaitRequest request;
    request.kind = WaitKind::Routine;
    request.routine = c->id;
    suspend_on(parent, std::move(request));
    parent->child = c->id;
    return true;
  }
  parent->child = 0;
  return false;  // the child ended without waiting: go straight on
}

// Both conditions matter: a routine stopped while running is no longer alive but still has a frame
// for after_resume() to destroy.
void RoutineScheduler::compact() {
  if (busy_ != 0) return;
  std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return !e->alive && !e->frame; });
}

}  // namespace engine
