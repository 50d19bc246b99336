#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// Runs routines keyed by an owner id (the owning component's instance id).
// The frame loop calls the resume functions at fixed points of a frame;
// routines resume in the order they were started.
//
// A routine that throws is logged and ends alone; a parent waiting on it goes
// on. Routines may start and stop others (themselves too) while they run: one
// started during a pass does not resume in that pass, one stopped never
// resumes again, and a frame is only destroyed once it has suspended.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler& instance();

  // Runs the body synchronously up to its first wait. An empty Routine gives
  // an empty handle.
  RoutineHandle start(std::uint64_t owner_id, Routine routine);

  // Ends the routine at once (a routine stopping itself goes on to its next
  // co_await, where it ends). A child it runs inside itself ends with it.
  void stop(RoutineHandle handle);
  void stop_all(std::uint64_t owner_id);

  void resume_fixed();         // after each fixed step
  void resume_frame();         // once a frame, after the update callbacks
  void resume_end_of_frame();  // at the end of each frame, after rendering

  void clear();  // drops everything (tests, shutdown)

  // The routine whose body is running now (empty outside any body), so a
  // routine can name itself.
  RoutineHandle current() const;

  bool is_running(RoutineHandle handle) const;
  std::size_t running_count() const;
  std::size_t running_count(std::uint64_t owner_id) const;

 private:
  friend struct detail::WaitAwaiter;
  friend struct Routine::ChildAwaiter;
  friend struct Routine::promise_type;

  enum class Pass { Fixed, Frame, EndOfFrame };

  detail::RoutineEntry* begin(std::uint64_t owner_id, Routine::Handle handle, std::uint64_t parent);
  void resume_entry(detail::RoutineEntry* entry);
  void after_resume(detail::RoutineEntry* entry);
  void finish(detail::RoutineEntry* entry);
  void kill(detail::RoutineEntry* entry);
  void destroy_frame(detail::RoutineEntry* entry);
  void wake_waiters(std::uint64_t ended, std::vector<std::uint64_t> waiters);
  void run_pass(Pass pass);
  bool due(detail::RoutineEntry* entry, Pass pass);
  void compact();

  bool wait_ready(detail::RoutineEntry* entry, const detail::WaitRequest& request);
  void suspend_on(detail::RoutineEntry* entry, detail::WaitRequest request);
  bool start_child(detail::RoutineEntry* parent, Routine::Handle child);

  detail::RoutineEntry* find(std::uint64_t id) const;

  std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;  // start order
  std::unordered_map<std::uint64_t, detail::RoutineEntry*> live_;
  detail::RoutineEntry* current_ = nullptr;
  std::uint64_t pass_serial_ = 0;
  int busy_ = 0;  // passes, resumes and destroys in progress: no compaction meanwhile
};

}  // namespace engine
