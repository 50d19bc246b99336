#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// A failure that can come back on every try (a full disk at every autosave, a broken setting read at every
// save): it is logged the first time, then its repeats are only counted. The count is logged when another
// failure takes its place or when the thing works again, so the log keeps the story without a line every 3 s.
class RepeatedError {
 public:
  // `label` names what fails in the count lines ("SAVES: preference writes").
  explicit RepeatedError(std::string label) : label_(std::move(label)) {}

  // Logs `message` as an error unless it is the failure logged last, which is counted instead.
  void report(std::string_view message);
  // It works again: logs so, with the repeats that were not shown.
  void clear();
  // Logs the repeats not shown so far (at the end of a run, when the failure may never clear).
  void log_repeats();

  bool failing() const;
  std::size_t repeats() const;

 private:
  void log_repeats_locked() const;

  mutable std::mutex mutex_;
  std::string label_;
  std::string last_;
  bool failing_ = false;
  std::size_t repeats_ = 0;
};

}  // namespace engine
