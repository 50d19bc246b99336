#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The issue reporter: keeps the last error lines of the log for reports.
class ReportController {
 public:
  static constexpr std::size_t KeptLines = 10;

  static void StartLogCapture();
  static void StopLogCapture();
  static std::vector<std::string> LastErrors();

  // The failure that sent the game to "Report Scene", shown there.
  static void SetReportedError(std::string text);
  static std::string ReportedError();

 private:
  static std::mutex mutex;
  static std::deque<std::string> lines;
  static std::string reported;
  static engine::Log::ListenerToken token;
};
