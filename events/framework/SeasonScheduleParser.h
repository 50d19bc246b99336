#pragma once

#include <string_view>
#include <vector>

#include "events/framework/SeasonInfo.h"

// Reads a world's season schedule: one season a line (split at line feeds only), fields at commas, each field
// without its trailing blanks, tabs and carriage returns. A line is dated only with exactly three fields whose
// second and third are not empty.
class SeasonScheduleParser {
 public:
  // `worldName` names the world in the log lines. A date that cannot be read is logged and its line read as
  // undated; the lines after it are still read.
  static std::vector<SeasonInfo> Parse(std::string_view text, std::string_view worldName);
};
