#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "engine/core/Application.h"
#include "platform/AttributionRoute.h"
#include "platform/AttributionStandIn.h"
#include "platform/EventsJournal.h"
#include "platform/PluginEventsStandIn.h"
#include "platform/ProductAnalyticsStandIn.h"
#include "platform/SocialPurchaseLogStandIn.h"

namespace {

namespace fs = std::filesystem;
using platform::AttributionStandIn;
using platform::EventsJournal;
using platform::ProductAnalyticsStandIn;

class StandInsTest : public gametest::GameTest {
 protected:
  // Every line of events.jsonl, each parsed on its own.
  std::vector<nlohmann::json> Lines() const {
    // A file that does not exist gives an empty list, which is how a test sees that nothing was
    // written. Parsing runs without exceptions, so a broken line fails the expectation with its
    // text instead of ending the test.
    std::vector<nlohmann::json> lines;
    std::ifstream in(EventsJournal::Path());
    for (std::string line; std::getline(in, line);) {
      lines.push_back(nlohmann::json::parse(line, nullptr, false));
      EXPECT_FALSE(lines.back().is_discarded()) << line;
    }
    return lines;
  }
  static std::vector<std::string> KindsOf(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> out;
    // An entry with an empty name keeps the separating space, hence expected texts such as
    // "analytics start " with a blank at the end.
    for (const auto& line : lines)
      out.push_back(line["sink"].get<std::string>() + " " + line["kind"].get<std::string>() + " " +
                    line["name"].get<std::string>());
    return out;
  }
  void Frames(int n = 5) {
    for (int i = 0; i < n; ++i) app.step();
  }
};

TEST_F(StandInsTest, AnalyticsWriteFromTheStartOnAndCountWhatTheyDropInOneLine) {
  ProductAnalyticsStandIn& analytics = ProductAnalyticsStandIn::instance();
  // Nine calls are made and five leave a line. Of the four without one, three come before Start
  // and the fourth is the event sent while opted out; both changes of the opt-out after Start are
  // written themselves.
  analytics.LogEvent("Early", UserProperties::object());
  analytics.SetUserProperties(UserProperties::object());
  analytics.SetOptOut(false);
  analytics.Start("pa-0123456789abcd");
  analytics.LogEvent("Session_Start", {{"count", 0}});
  analytics.SetOptOut(true);
  analytics.LogEvent("Hidden", UserProperties::object());
  analytics.SetOptOut(false);
  analytics.SetUserProperty("Referrer_Type", "other");

  const auto lines = Lines();
  EXPECT_EQ(KindsOf(lines),
            (std::vector<std::string>{"analytics start ", "analytics event Session_Start", "analytics opt_out ",
                                      "analytics opt_out ", "analytics user_property Referrer_Type"}));
  for (const auto& line : lines) {
    EXPECT_EQ(line["session"], EventsJournal::instance().SessionId());
    EXPECT_TRUE(line["time"].is_number());
  }
  // Index 1 is the event right after the start line, so its values must be exactly what was
  // passed.
  EXPECT_EQ(lines[1]["values"], nlohmann::json::parse(R"({"count":0})"));
  EXPECT_EQ(lines[0]["values"]["device_id"], analytics.DeviceId());
  EXPECT_EQ(lines[0].dump().find("pa-0123456789abcd"), std::string::npos) << "the key is named by its end only";

  // Three of the four calls without a line are counted as dropped.
  EXPECT_EQ(analytics.DroppedCalls(), 3u);
  analytics.LogDroppedCalls();
  // The two searches together prove a single summary: one line carries the total of 3, and no
  // other line mentions a drop.
  EXPECT_EQ(log.with("3 call(s) dropped").size(), 1u);
  EXPECT_EQ(log.with("dropped").size(), 1u);
}

TEST_F(StandInsTest, TheAnalyticsDeviceIdIsItsOwnAndKeptInTheDataFolder) {
  const std::string id = ProductAnalyticsStandIn::instance().DeviceId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_NE(id, engine::Platform::device_id());
  // Reset forgets the id held in memory, so the next DeviceId() shows what the file gives: the
  // same id while the file is intact, a new one once its text is not a valid id.
  ProductAnalyticsStandIn::instance().Reset();
  EXPECT_EQ(ProductAnalyticsStandIn::instance().DeviceId(), id);
  // The temporary stream closes at the end of this statement, so the text is on disk before the id
  // is read again.
  std::ofstream(dataFolder / ProductAnalyticsStandIn::DeviceIdFile) << "not an id\n";
  ProductAnalyticsStandIn::instance().Reset();
  EXPECT_NE(ProductAnalyticsStandIn::instance().DeviceId(), id);
}

TEST_F(StandInsTest, AttributionStartsOnlyWithTheServersKeyInTheHeaderAndEventsWaitForTheAnswer) {
  AttributionStandIn& attribution = AttributionStandIn::instance();
  attribution.SetAppId("com.vontaro.glimmora");
  // Sent before Start, this event is lost and makes up the single dropped one at the end. The next
  // event comes while the start is still waiting for its answer; it is held back and written after
  // the start line.
  attribution.SendRichEvent("before", {});
  attribution.Start(platform::AttributionRoute::DeveloperKey, "AttributionController");
  attribution.SendRichEvent("retention_1", {});
  EXPECT_TRUE(attribution.IsStarting());
  Frames();
  EXPECT_TRUE(attribution.IsStarted());
  attribution.SendRichEvent("af_reward", {{"af_revenue", "0.010000"}});
  EXPECT_EQ(KindsOf(Lines()), (std::vector<std::string>{"attribution start ", "attribution event retention_1",
                                                        "attribution event af_reward"}));
  EXPECT_EQ(Lines()[2]["values"], nlohmann::json::parse(R"({"af_revenue":"0.010000"})"));
  EXPECT_EQ(attribution.DroppedEvents(), 1u);
}

TEST_F(StandInsTest, AWrongDeveloperKeyIsRefusedAndNeverShowsInTheLog) {
  AttributionStandIn& attribution = AttributionStandIn::instance();
  attribution.Start("wrongwrongwrong0123456", "AttributionController");
  // This event waits for an answer that turns out to be a refusal, so it never reaches the
  // journal, and neither does a start line.
  attribution.SendRichEvent("retention_1", {});
  Frames();
  EXPECT_FALSE(attribution.IsStarted());
  EXPECT_EQ(log.with("ATTRIBUTION: the start was refused (HTTP 401)").size(), 1u);
  EXPECT_TRUE(Lines().empty());
  // The search is for a piece of the key, so a shortened form that begins with it would be caught
  // too.
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("wrongwrong"), std::string::npos) << line.text;
}

TEST_F(StandInsTest, PluginEventsKeepOnlyAFingerprintOfTheReceipt) {
  platform::PluginEventsStandIn::SendEvent({"inapp_purchased", "secret-receipt", "{price: 0.99, currency: USD}"});
  platform::SocialPurchaseLogStandIn::instance().LogPurchase(0.99f, "USD");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["sink"], "plugin");
  // Two strings in braces make a JSON array, not an object. The receipt is replaced by its
  // fingerprint, while the price text passes through unchanged.
  EXPECT_EQ(lines[0]["values"]["args"], (nlohmann::json{platform::PluginEventsStandIn::Fingerprint("secret-receipt"),
                                                        "{price: 0.99, currency: USD}"}));
  EXPECT_EQ(lines[0].dump().find("secret-receipt"), std::string::npos);
  EXPECT_EQ(platform::PluginEventsStandIn::Fingerprint("secret-receipt").size(), 7u + 12u);
  EXPECT_EQ(lines[1]["sink"], "social");
  EXPECT_EQ(lines[1]["values"]["currency"], "USD");
}

TEST_F(StandInsTest, AWriteTheDiskRefusesIsLoggedOnceAndPlayGoesOn) {
  fs::create_directories(EventsJournal::Path());  // a folder where the file should be
  // The folder keeps the file from being opened. Two failed writes leave one log line, and once
  // the folder is gone the third write succeeds; the lost entries are not written later.
  EXPECT_FALSE(EventsJournal::instance().Write("analytics", "event", "one"));
  EXPECT_FALSE(EventsJournal::instance().Write("analytics", "event", "two"));
  EXPECT_EQ(log.with("EVENTS: cannot write events.jsonl").size(), 1u);
  fs::remove(EventsJournal::Path());
  EXPECT_TRUE(EventsJournal::instance().Write("analytics", "event", "three"));
  EXPECT_EQ(KindsOf(Lines()), std::vector<std::string>{"analytics event three"});
}

TEST_F(StandInsTest, TextThatIsNotUtf8StillMakesAWholeLine) {
  // The bytes 0xFF and 0xFE never occur in UTF-8. They stand in the name and in a value, so both
  // places must be made fit for JSON; Lines() checks that the result parses.
  EXPECT_TRUE(EventsJournal::instance().Write("analytics", "event", "bad\xff", {{"v", std::string("\xfe")}}));
  EXPECT_EQ(Lines().size(), 1u);
}

}  // namespace
