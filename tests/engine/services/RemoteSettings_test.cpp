/*
 * Tests settings loaded as JSON from a file or a URL and read back by key with a default. A file
 * source is read within fetch(), while a URL source only starts there and finishes through
 * repeated polls of the request manager and then of the settings. Successful loads replace all
 * values and raise the updated event, which the fixture counts; failed ones leave both values and
 * count alone. Further tests cover how the source is chosen, how values convert and what may
 * appear in the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"
#include "engine/services/Config.h"
#include "engine/services/RemoteSettings.h"
#include "support/TempFolder.h"

using namespace engine;

class RemoteSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::set_echo(false);
    settings_.updated_event.add([this] { ++updates_; });
  }
  void TearDown() override {
    // The request manager is shared by the whole process, and the handler registered by the URL
    // test refers to that test's local variables, so it must not stay behind. This also runs after
    // tests that registered nothing.
    WebRequestManager::instance().unregister_scheme("glimmora-server");
    Log::set_echo(true);
  }

  void write_source(const std::string& text) {
    TempFolder::write(folder_ / "remote.json", text);
    settings_.set_source((folder_ / "remote.json").string());
  }
  // Runs frames until the fetch is over, as the loop would.
  void finish_fetch() {
    // The cap turns a request that never ends into a failure instead of a hang. The manager goes
    // first so that a request finishing in this frame can be picked up by the settings in the same
    // frame.
    for (int frame = 0; frame < 1000 && settings_.is_fetching(); ++frame) {
      WebRequestManager::instance().poll();
      settings_.poll();
    }
    // A fatal assertion inside a helper leaves only the helper; the calling test carries on.
    ASSERT_FALSE(settings_.is_fetching());
  }

  TempFolder folder_;
  RemoteSettings settings_;
  int updates_ = 0;
};

TEST_F(RemoteSettingsTest, FetchFromFileReadsTypedValuesAndRaisesUpdated) {
  write_source(R"({"IdQuota": 3, "allAdsTimerRechargeTime_v1.4.23": 12.5, "bannerOn": true,
                   "androidVersionUpdate": "1.10.0"})");
  // Setting the source loads nothing by itself, so defaults are still answered until the fetch.
  EXPECT_EQ(settings_.key_count(), 0u);
  EXPECT_EQ(settings_.get_int("IdQuota", -10), -10);
  ASSERT_TRUE(settings_.fetch());
  // No polling is needed for a file: the event has already been raised when fetch() returns.
  EXPECT_EQ(updates_, 1);
  EXPECT_EQ(settings_.key_count(), 4u);
  EXPECT_EQ(settings_.get_int("IdQuota", -10), 3);
  EXPECT_EQ(settings_.get_float("allAdsTimerRechargeTime_v1.4.23", 0), 12.5f);
  EXPECT_TRUE(settings_.get_bool("bannerOn", false));
  EXPECT_EQ(settings_.get_string("androidVersionUpdate", "0"), "1.10.0");
  EXPECT_EQ(settings_.get_string("absent", "0"), "0");

  // Every successful fetch raises it, even with the same content.
  ASSERT_TRUE(settings_.fetch());
  EXPECT_EQ(updates_, 2);
}

TEST_F(RemoteSettingsTest, ValuesConvertTheWayRemoteTextNeeds) {
  // apply() takes the JSON text directly, so conversions are tested without any source.
  ASSERT_TRUE(settings_.apply(R"({"i": 7, "is": " 42 ", "neg": "-3", "f": 0.25, "fs": "0.5", "fi": 2,
      "b": "TRUE", "bf": "false", "bn": 1, "s": "text", "zero": 0, "big": 5000000000, "frac": 1.5,
      "junk": "12abc", "obj": {"a": 1}, "nul": null})"));
  struct IntCase {
    const char* key;
    int expected;
  };
  // Whole numbers convert, also from text with spaces around it, as " 42 " shows. A fraction,
  // trailing letters, an object, null or 5000000000, which is past the int limit of 2147483647,
  // give the default. Only the first entry names its type, which is what lets the list's element
  // type be deduced.
  for (auto [key, expected] : {IntCase{"i", 7},
                               {"is", 42},
                               {"neg", -3},
                               {"big", -1},
                               {"frac", -1},
                               {"junk", -1},
                               {"s", -1},
                               {"obj", -1},
                               {"nul", -1}}) {
    EXPECT_EQ(settings_.get_int(key, -1), expected) << key;
  }
  EXPECT_EQ(settings_.get_float("f", -1), 0.25f);
  EXPECT_EQ(settings_.get_float("fs", -1), 0.5f);
  EXPECT_EQ(settings_.get_float("fi", -1), 2.f);
  EXPECT_EQ(settings_.get_float("junk", -1), -1.f);
  EXPECT_TRUE(settings_.get_bool("b", false));
  EXPECT_FALSE(settings_.get_bool("bf", true));
  // Asked with both defaults, because the check with true alone would also pass if 1 were read as
  // true.
  EXPECT_TRUE(settings_.get_bool("bn", true));  // numbers are not bools
  EXPECT_FALSE(settings_.get_bool("bn", false));
  // "androidVersionUpdate" may arrive as a number; its text is what is compared.
  EXPECT_EQ(settings_.get_string("zero", "d"), "0");
  EXPECT_EQ(settings_.get_string("frac", "d"), "1.5");
  // Objects and null have no text form here, so the default is answered rather than their JSON.
  EXPECT_EQ(settings_.get_string("obj", "d"), "d");
  EXPECT_EQ(settings_.get_string("nul", "d"), "d");
}

TEST_F(RemoteSettingsTest, FailedOrMalformedFetchKeepsThePreviousValues) {
  write_source(R"({"IdQuota": 3})");
  ASSERT_TRUE(settings_.fetch());
  // An empty file, a cut-off object, and three valid JSON documents that are not objects.
  for (const char* bad : {"", "{\"IdQuota\": 4,", "[1, 2]", "\"text\"", "null"}) {
    SCOPED_TRACE(bad);
    write_source(bad);
    EXPECT_FALSE(settings_.fetch());
    // The cut-off text already holds IdQuota 4, so reading 3 shows that nothing is taken over
    // before the whole document has parsed.
    EXPECT_EQ(settings_.get_int("IdQuota", -10), 3);
  }
  settings_.set_source((folder_ / "gone.json").string());
  EXPECT_FALSE(settings_.fetch());
  EXPECT_EQ(settings_.get_int("IdQuota", -10), 3);
  // Only the first, good fetch counted; none of the six failures raised the event.
  EXPECT_EQ(updates_, 1);

  // A good fetch replaces everything: keys it lacks are gone.
  write_source(R"({"SettingsVersion": 2})");
  ASSERT_TRUE(settings_.fetch());
  EXPECT_FALSE(settings_.has_key("IdQuota"));
  EXPECT_EQ(settings_.key_count(), 1u);
}

TEST_F(RemoteSettingsTest, SourceComesFromTheConfigurationElseTheShippedFile) {
  Config config;
  settings_.configure(config, folder_ / "assets");
  // The assets folder does not exist yet and the configuration is empty, which leaves no source,
  // and fetch() then refuses.
  EXPECT_EQ(settings_.source(), "");
  EXPECT_FALSE(settings_.fetch());

  std::filesystem::create_directories(folder_ / "assets");
  TempFolder::write(folder_ / "assets" / "remote-settings.json", R"({"a": 1})");
  // The source is chosen when configure() runs, so it has to be called again after the file
  // appears.
  settings_.configure(config, folder_ / "assets");
  EXPECT_EQ(settings_.source(), (folder_ / "assets" / "remote-settings.json").string());

  ASSERT_TRUE(config.load_text(R"({"remoteSettingsSource": "glimmora-server://settings/remote"})"));
  settings_.configure(config, folder_ / "assets");
  // The configured source wins although the shipped file is still there.
  EXPECT_EQ(settings_.source(), "glimmora-server://settings/remote");
}

TEST_F(RemoteSettingsTest, UrlSourceIsTakenWhenTheRequestCompletes) {
  long status = 200;
  std::string body = R"({"ConstantRocketSpeed": 4.5})";
  // Status and body are captured by reference, so changing the locals below changes what the next
  // request receives.
  WebRequestManager::instance().register_scheme("glimmora-server", [&](const WebRequest&, SchemeResponse& r) {
    r.status = status;
    r.body = body;
  });
  settings_.set_source("glimmora-server://settings/remote?key=abc");
  // For a URL, true means only that the request was started. Success shows later, in the event
  // count and the values.
  ASSERT_TRUE(settings_.fetch());
  EXPECT_TRUE(settings_.is_fetching());
  EXPECT_FALSE(settings_.fetch());  // one at a time
  EXPECT_EQ(updates_, 0);
  finish_fetch();
  EXPECT_EQ(updates_, 1);
  EXPECT_EQ(settings_.get_float("ConstantRocketSpeed", 1), 4.5f);

  // An HTTP error and a malformed body both keep the values and raise nothing.
  status = 500;
  // Still true, since the error status is known only once the request completes.
  ASSERT_TRUE(settings_.fetch());
  finish_fetch();
  status = 200;
  body = "{broken";
  ASSERT_TRUE(settings_.fetch());
  finish_fetch();
  EXPECT_EQ(updates_, 1);
  EXPECT_EQ(settings_.get_float("ConstantRocketSpeed", 1), 4.5f);
}

// A source from the configuration is private: the log names the setting, never the URL's host, path or query, nor
// the file's path.
TEST_F(RemoteSettingsTest, LogLinesNameTheSettingNeverItsHostOrQuery) {
  std::vector<std::string> lines;
  // The listener writes to a local vector, so it has to be removed before the test ends.
  auto token = Log::add_listener([&](LogLevel, const std::string& m, const std::string&) { lines.push_back(m); });
  Config config;
  // Nothing listens on port 1: the request fails at once.
  ASSERT_TRUE(config.load_text(R"({"remoteSettingsSource": "http://127.0.0.1:1/k3y/remote.json?token=abc"})"));
  settings_.configure(config, folder_ / "assets");
  ASSERT_TRUE(settings_.fetch());
  // This is a real network request that needs actual time, so the wait is bounded by the clock and
  // sleeps between polls instead of counting frames.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (settings_.is_fetching() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    WebRequestManager::instance().poll();
    settings_.poll();
  }
  ASSERT_FALSE(settings_.is_fetching());
  ASSERT_TRUE(config.load_text(R"({"remoteSettingsSource": "/nonexistent/k3y.json"})"));
  settings_.configure(config, folder_ / "assets");
  EXPECT_FALSE(settings_.fetch());
  Log::remove_listener(token);

  int named = 0;
  for (const auto& line : lines) {
    // "k3y" is part of both the URL path and the file path, so one word covers both sources.
    for (const char* secret : {"127.0.0.1", "k3y", "token"}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    // Counting the lines that name the setting keeps a silent log from passing the check above.
    if (line.find("the \"remoteSettingsSource\" setting") != std::string::npos) ++named;
  }
  EXPECT_GE(named, 3) << "the failed request, the failed fetch and the unreadable file";
}

TEST_F(RemoteSettingsTest, ThrowingListenerDoesNotUndoTheUpdate) {
  // The exception has to be caught inside apply(); if it escaped, this test would fail.
  settings_.updated_event.add([] { throw std::runtime_error("listener bug"); });
  EXPECT_TRUE(settings_.apply(R"({"a": 1})"));
  EXPECT_EQ(settings_.get_int("a", 0), 1);
}
