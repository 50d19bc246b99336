#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/helpers/PathLines.h"

namespace {

// A path or an address breaks only where it has a '/' (or before a '?'), each line at most the given length unless
// one part alone is longer, which then breaks at the length; nothing is lost or added but the breaks.
TEST(PathLines, BreaksAtSlashesBeforeALineGrowsTooLongAndKeepsEveryCharacter) {
  struct Case {
    std::string path;
    std::size_t line;
    std::string wrapped;
  };
  const std::vector<Case> cases = {
      {"", 10, ""},
      {"/short", 10, "/short"},
      {"/home/player/reports/report.txt", 14, "/home/player\n/reports\n/report.txt"},
      {"https://community.example.com/glimmora", 34, "https://community.example.com\n/glimmora"},
      {"https://a.example.com/page?x=1", 22, "https://a.example.com\n/page?x=1"},
      {"/averyveryverylongname", 8, "/averyve\nryverylo\nngname"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string wrapped = PathLines::Wrap(c.path, c.line);
    std::string joined = wrapped;
    std::erase(joined, '\n');
    EXPECT_EQ(joined, c.path);
    EXPECT_EQ(wrapped, c.wrapped);
  }
}

}  // namespace
