/*
 * Runs the built game twice on one data folder and checks the event lines it wrote. Events parses
 * the file and Named picks lines by sink, kind and name. The second run depends on what the first
 * one left behind, so the order of the two matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "engine/core/Log.h"
#include "platform/AnalyticsKeysRoute.h"
#include "platform/AttributionRoute.h"

// What the built game sends out, as a player (or a test) reads it in events.jsonl after a run.
namespace {

using namespace gamerun;

class AnalyticsRunTest : public GameRunTest {
 protected:
  AnalyticsRunTest() : GameRunTest("analytics-run") {}
  void SetUp() override {
    GameRunTest::SetUp();
    // A skip in the base SetUp only returns from that function, so it is checked again before the
    // folder is removed.
    if (IsSkipped()) return;
    fs::remove_all(folder);  // the game makes its data folder itself
  }

  // Every line of events.jsonl, each parsed on its own.
  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(Read(folder / "events.jsonl"));
    for (std::string line; std::getline(in, line);) {
      // With exceptions off, a broken line becomes a discarded value, which the next check reports
      // with its text.
      lines.push_back(nlohmann::json::parse(line, nullptr, false));
      EXPECT_FALSE(lines.back().is_discarded()) << line;
    }
    return lines;
  }
  // The results point into the given vector and are valid only while it is unchanged. An empty
  // name matches lines whose name is empty, not lines of any name.
  static std::vector<const nlohmann::json*> Named(const std::vector<nlohmann::json>& lines, const std::string& sink,
                                                  const std::string& kind, const std::string& name = "") {
    std::vector<const nlohmann::json*> out;
    for (const auto& line : lines)
      if (line["sink"] == sink && line["kind"] == kind && line["name"] == name) out.push_back(&line);
    return out;
  }
};

TEST_F(AnalyticsRunTest, AFirstRunSendsItsSessionStartAfterTheUserPropertiesAndTheNextRunCountsOne) {
  GameRun first = RunGame(folder, 4);
  ASSERT_EQ(first.exitCode, 0) << first.log;
  std::vector<nlohmann::json> lines = Events();
  ASSERT_FALSE(lines.empty()) << first.log;
  for (const auto& line : lines) {
    for (const char* field : {"time", "session", "sink", "kind", "name", "values"})
      EXPECT_TRUE(line.contains(field)) << field << " in " << line;
    EXPECT_EQ(line["session"], lines.front()["session"]);
  }
  EXPECT_EQ(Named(lines, "attribution", "start").size(), 1u);
  EXPECT_EQ(Named(lines, "analytics", "start").size(), 1u);
  EXPECT_EQ(Named(lines, "analytics", "user_property", "Referrer_Type").size(), 1u);
  auto starts = Named(lines, "analytics", "event", "Session_Start");
  ASSERT_EQ(starts.size(), 1u) << first.log;
  // The count is that of earlier sessions, so it starts at 0 and the second run sends 1.
  EXPECT_EQ((*starts[0])["values"]["count"], 0);
  // The refresh goes right before its event.
  const auto* properties = starts[0] - 1;
  ASSERT_EQ((*properties)["kind"], "user_properties");
  EXPECT_GE((*properties)["values"].size(), 79u);
  EXPECT_EQ((*properties)["values"]["day_event"], 0);
  EXPECT_TRUE((*properties)["values"].contains("experiment_parameter_1"));

  // Neither key shows in the log; the developer key shows nowhere in the file either.
  for (const char* key : {platform::AnalyticsKeysRoute::AnalyticsKey, platform::AttributionRoute::DeveloperKey})
    EXPECT_EQ(first.log.find(key), std::string::npos) << key;
  EXPECT_EQ(Read(folder / "events.jsonl").find(platform::AttributionRoute::DeveloperKey), std::string::npos);

  // The folder is kept, so the save carries the count on and the new events are added after the
  // old ones.
  GameRun second = RunGame(folder, 3);
  ASSERT_EQ(second.exitCode, 0) << second.log;
  lines = Events();
  // Reading the file again replaced the vector, so the earlier pointers are no longer valid and
  // the starts are looked up anew.
  starts = Named(lines, "analytics", "event", "Session_Start");
  ASSERT_EQ(starts.size(), 2u) << second.log;
  EXPECT_EQ((*starts[1])["values"]["count"], 1);
  EXPECT_NE((*starts[1])["session"], (*starts[0])["session"]) << "each run has its own id";
  EXPECT_EQ(Named(lines, "attribution", "start").size(), 2u) << "the second session starts attribution too";
}

}  // namespace
