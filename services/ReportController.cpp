#include "services/ReportController.h"
#include "engine/core/ProcessState.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("ReportController", &ReportController::StopLogCapture);
}  // namespace

std::mutex ReportController::mutex;
std::deque<std::string> ReportController::lines;
std::string ReportController::reported;
engine::Log::ListenerToken ReportController::token = 0;

void ReportController::StartLogCapture() {
  std::lock_guard lock(mutex);
  if (token != 0) return;
  // Log lines may come from any thread.
  token = engine::Log::add_listener([](engine::LogLevel level, const std::string& message, const std::string&) {
    if (level != engine::LogLevel::Error && level != engine::LogLevel::Exception) return;
    std::lock_guard inner(mutex);
    lines.push_back(message);
    while (lines.size() > KeptLines) lines.pop_front();
  });
}

void ReportController::StopLogCapture() {
  engine::Log::ListenerToken old;
  {
    std::lock_guard lock(mutex);
    old = token;
    token = 0;
    lines.clear();
    reported.clear();
  }
  if (old != 0) engine::Log::remove_listener(old);
}

std::vector<std::string> ReportController::LastErrors() {
  std::lock_guard lock(mutex);
  return {lines.begin(), lines.end()};
}

void ReportController::SetReportedError(std::string text) {
  std::lock_guard lock(mutex);
  reported = std::move(text);
}

std::string ReportController::ReportedError() {
  std::lock_guard lock(mutex);
  return reported;
}
