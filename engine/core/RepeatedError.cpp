/*
 * Keeps a failing flag, the last message and a repeat count under one mutex, so that only changes
 * of state reach the log.
 */
#include "engine/core/RepeatedError.h"

#include "engine/core/Log.h"

namespace engine {

void RepeatedError::report(std::string_view message) {
  std::lock_guard lock(mutex_);
  if (failing_ && message == last_) {
    ++repeats_;
    return;
  }
  // Reports A, A, A, B log A once, count 2 repeats, then log that count before B.
  if (failing_) log_repeats_locked();
  failing_ = true;
  last_ = std::string(message);
  repeats_ = 0;
  Log::error(message);
}

void RepeatedError::clear() {
  std::lock_guard lock(mutex_);
  if (!failing_) return;
  if (repeats_ > 0)
    Log::infof("{}: working again; the error above came back {} more time{}", label_, repeats_,
               repeats_ == 1 ? "" : "s");
  else
    Log::infof("{}: working again", label_);
  failing_ = false;
  last_.clear();
  repeats_ = 0;
}

void RepeatedError::log_repeats() {
  std::lock_guard lock(mutex_);
  log_repeats_locked();
  // failing_ and last_ stay set, so the same message is still counted afterwards, from 0.
  repeats_ = 0;
}

bool RepeatedError::failing() const {
  std::lock_guard lock(mutex_);
  return failing_;
}

std::size_t RepeatedError::repeats() const {
  std::lock_guard lock(mutex_);
  return repeats_;
}

// The caller must hold mutex_.
void RepeatedError::log_repeats_locked() const {
  if (repeats_ > 0)
    Log::warningf("{}: the error above came back {} more time{}", label_, repeats_, repeats_ == 1 ? "" : "s");
}

}  // namespace engine
