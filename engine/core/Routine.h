#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

class RoutineScheduler;

// Names one started routine. Stays valid after the routine ends (it then
// reports not running); a default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;

  bool is_running() const;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// Waits. The time and frame waits always suspend for at least one frame;
// WaitUntil, WaitWhile, a routine and an async operation are checked at once
// and do not suspend when already satisfied.
struct NextFrame {};
struct WaitFrames {
  int frames = 1;  // n <= 0 counts as 1
};
struct WaitForSeconds {
  double seconds = 0;  // scaled time
};
struct WaitForSecondsRealtime {
  double seconds = 0;  // unscaled time
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
// These two have constructors on purpose: g++ 12 destroys the members of an
// aggregate temporary in a co_await twice.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

namespace detail {

struct RoutineEntry;  // the scheduler's record of a started routine

enum class WaitKind {
  None,
  NextFrame,
  Frames,
  Seconds,
  RealSeconds,
  FixedUpdate,
  EndOfFrame,
  Until,
  While,
  Routine,
  Async
};

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double amount = 0;  // frames or seconds
  std::function<bool()> predicate;
  std::uint64_t routine = 0;
  std::shared_ptr<AsyncOperation> operation;
};

// Suspends the routine on one wait; the scheduler decides when it goes on.
struct WaitAwaiter {
  RoutineEntry* entry;
  WaitRequest request;

  bool await_ready();
  bool await_suspend(std::coroutine_handle<> handle);
  void await_resume() noexcept {}
};

}  // namespace detail

// The return type of a routine body:
//   Routine blink() { co_await WaitForSeconds{1}; ... }
// The body does not run until the routine is started; a Routine never started
// frees its frame when destroyed.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Runs a child routine inside the parent: started under the parent's owner,
  // run at once up to its first wait; the parent goes on when the child ends.
  struct ChildAwaiter {
    detail::RoutineEntry* entry;
    Handle child;

    ChildAwaiter(detail::RoutineEntry* e, Handle c) : entry(e), child(c) {}
    ChildAwaiter(ChildAwaiter&& o) noexcept : entry(o.entry), child(std::exchange(o.child, {})) {}
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    ~ChildAwaiter();

    bool await_ready() noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle);
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::RoutineEntry* entry = nullptr;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    detail::WaitAwaiter await_transform(NextFrame) { return wait(detail::WaitKind::NextFrame); }
    detail::WaitAwaiter await_transform(WaitFrames w) { return wait(detail::WaitKind::Frames, w.frames); }
    detail::WaitAwaiter await_transform(WaitForSeconds w) { return wait(detail::WaitKind::Seconds, w.seconds); }
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime w) {
      return wait(detail::WaitKind::RealSeconds, w.seconds);
    }
    detail::WaitAwaiter await_transform(WaitForFixedUpdate) { return wait(detail::WaitKind::FixedUpdate); }
    detail::WaitAwaiter await_transform(WaitForEndOfFrame) { return wait(detail::WaitKind::EndOfFrame); }
    detail::WaitAwaiter await_transform(WaitUntil w) {
      detail::WaitAwaiter a = wait(detail::WaitKind::Until);
      a.request.predicate = std::move(w.predicate);
      return a;
    }
    detail::WaitAwaiter await_transform(WaitWhile w) {
      detail::WaitAwaiter a = wait(detail::WaitKind::While);
      a.request.predicate = std::move(w.predicate);
      return a;
    }
    detail::WaitAwaiter await_transform(RoutineHandle h) {
      detail::WaitAwaiter a = wait(detail::WaitKind::Routine);
      a.request.routine = h.id;
      return a;
    }
    template <class T>
    requires std::is_base_of_v<AsyncOperation, T> detail::WaitAwaiter await_transform(std::shared_ptr<T> operation) {
      detail::WaitAwaiter a = wait(detail::WaitKind::Async);
      a.request.operation = std::move(operation);
      return a;
    }
    ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter(entry, child.release()); }

   private:
    detail::WaitAwaiter wait(detail::WaitKind kind, double amount = 0) {
      detail::WaitAwaiter a{entry, {}};
      a.request.kind = kind;
      a.request.amount = amount;
      return a;
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Hands the frame over (to the scheduler); the Routine is empty afterwards.
  Handle release() noexcept { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void reset() noexcept {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

}  // namespace engine
