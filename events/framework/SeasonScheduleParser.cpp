/*
 * Turns schedule text into a list of seasons, one for each line. Parse cuts the text into lines
 * and the lines into fields, all of them views into the caller's text, and copies out what a
 * season keeps.
 */
#include "events/framework/SeasonScheduleParser.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "kit/GameHelper.h"

namespace {

// Returns at least one piece even for empty text, which is why Parse may read fields[0] unchecked.
// Empty pieces are kept: "a,,b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string_view TrimEnd(std::string_view field) {
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
    field.remove_suffix(1);
  return field;
}

}  // namespace

std::vector<SeasonInfo> SeasonScheduleParser::Parse(std::string_view text, std::string_view worldName) {
  std::vector<SeasonInfo> seasons;
  const std::vector<std::string_view> lines = Split(text, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    engine::Log::warningf("Season info of {0}: {1}", worldName, engine::Log::printable(line, 200));
    std::vector<std::string_view> fields = Split(line, ',');
    for (std::string_view& field : fields) field = TrimEnd(field);
    SeasonInfo season;
    // The id must equal the position in the list, because SeasonManager::GetSeason uses it as an
    // index. Empty lines therefore count too, and a line feed at the end of the text adds one
    // undated season with an empty key.
    season.Id = static_cast<int32_t>(i);
    season.LeaderboardKey = std::string(fields[0]);
    if (fields.size() == 3 && !fields[1].empty() && !fields[2].empty()) {
      // One bad date must not cost the whole schedule: the line counts as undated and the rest is still read.
      try {
        // Both dates are read before either is stored, so an unreadable end date cannot leave a
        // season with only its start.
        const double start = GameHelper::ParseStringDateToTimestamp(fields[1]);
        const double end = GameHelper::ParseStringDateToTimestamp(fields[2]);
        season.StartDate = start;
        season.EndDate = end;
      } catch (const std::exception& e) {
        engine::Log::errorf(
            "Season schedule of {}: line {} \"{}\" has a date that cannot be read ({}); read as undated", worldName, i,
            engine::Log::printable(line, 200), e.what());
      }
    }
    seasons.push_back(std::move(season));
  }
  return seasons;
}
