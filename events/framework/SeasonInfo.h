#pragma once

#include <cstdint>
#include <string>

// One season of a world's schedule: its line in the file and, when the line carries them, its start and end.
struct SeasonInfo {
  // Seconds since 1970 (UTC); -1 when the line has no dates.
  double EndDate = -1;
  // The season's line in the schedule, from 0.
  int32_t Id = 0;
  // The season's board on the games services.
  std::string LeaderboardKey;
  double StartDate = -1;

  bool IsDated() const { return StartDate >= 0 && EndDate >= 0; }
  // Against the synchronised time `now`; all false for an undated season. At the end second a season is both in
  // progress and finished.
  bool WillBeStart(double now) const { return IsDated() && now < StartDate; }
  bool IsInProgress(double now) const { return IsDated() && StartDate <= now && now <= EndDate; }
  bool IsFinished(double now) const { return IsDated() && now >= EndDate; }
  // The same against the synchronised clock.
  bool WillBeStart() const;
  bool IsInProgress() const;
  bool IsFinished() const;
};
