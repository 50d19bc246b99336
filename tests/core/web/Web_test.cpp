/*
 * Tests web loading, the currency rates fetched over the web and the parsing of the achievement
 * key table. Requests finish during later frames, so the tests start them, step frames until a
 * result is in and then check it. Answers come from routes on the embedded server or from a
 * loopback server on its own thread. The rates cases fix the clock, raise OnSynchronized to start
 * the request and read the outcome through ConvertToUSD().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/GameTestSupport.h"
#include "core/time/LoopbackHttpServer.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "core/web/AchievementsKeyLoader.h"
#include "core/web/CurrencyConverter.h"
#include "core/web/WWWLoader.h"
#include "engine/core/GameObject.h"
#include "engine/services/Config.h"
#include "platform/EmbeddedServer.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class WebTest : public gametest::GameTest {
 protected:
  // Short frames until pred holds (a loopback server answers from another thread).
  bool RunUntil(const std::function<bool()>& pred) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The real sleep gives the server thread time to answer, while game time advances 1 ms a
    // frame. The condition is asked again after the loop, so one that comes true with the last
    // frame still counts.
    while (!pred() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app.step(0.001f);
    }
    return pred();
  }
  // For checks that something did not happen: there is no condition to wait for, so a fixed number
  // of frames is run.
  void Settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app.step(0.001f);
    }
  }
};

TEST_F(WebTest, TheLoaderHandsOverTheBodyOrFailsWithAnEmptyOne) {
  platform::EmbeddedServer& server = platform::EmbeddedServer::instance();
  server.add_route("probe", [&](const platform::EmbeddedServer::Request&, engine::SchemeResponse& response) {
    response.body = "probed";
  });
  server.add_route("missing", [](const platform::EmbeddedServer::Request&, engine::SchemeResponse& response) {
    response.status = 404;
    response.body = "<html>error page</html>";
  });
  // Filled by callbacks in later frames, so it has to live until both loads have ended, which the
  // wait below ensures. The body of the 404 page is dropped, leaving an empty Result.
  std::vector<WWWLoaderResult> results;
  auto keep = [&](const WWWLoaderResult& r) { results.push_back(r); };
  WWWLoader::Load(platform::EmbeddedServer::url("probe"), 10.9f, keep);
  WWWLoader::Load(platform::EmbeddedServer::url("missing"), 20, keep);
  ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
  EXPECT_EQ(results[0].Status, WWWLoaderResultStatus::Success);
  EXPECT_EQ(results[0].Result, "probed");
  EXPECT_EQ(results[1].Status, WWWLoaderResultStatus::Fail);
  EXPECT_EQ(results[1].Result, "");
  ASSERT_NE(WWWLoader::Instance(), nullptr);
  EXPECT_EQ(WWWLoader::Instance()->game_object()->name(), "WWWLoader");
  // The embedded server is one shared instance, so routes left behind could answer in later tests.
  server.remove_route("probe");
  server.remove_route("missing");
}

TEST_F(WebTest, TheLoaderPassesTheTimeOutTruncated) {
  platform::EmbeddedServer& server = platform::EmbeddedServer::instance();
  std::vector<int> timeouts;
  server.add_route("probe", [&](const platform::EmbeddedServer::Request& request, engine::SchemeResponse&) {
    timeouts.push_back(request.web.timeout());
  });
  // The fraction is cut off, 10.9 to 10 and 0.5 to 0. A null callback is accepted and the request
  // still goes out.
  for (float breakTime : {10.9f, 20.f, 0.5f})
    WWWLoader::Load(platform::EmbeddedServer::url("probe"), breakTime, nullptr);
  ASSERT_TRUE(RunUntil([&] { return timeouts.size() == 3; }));
  EXPECT_THAT(timeouts, ::testing::ElementsAre(10, 20, 0));
  server.remove_route("probe");
}

TEST(CurrencyConversion, TheUsdRateTimesThePriceOverTheCodesRate) {
  gametest::GameTest::ResetGame();
  EXPECT_EQ(CurrencyConverter::ConvertToUSD("RUB", 9.99), 0);
  // 1700000000 falls on 2023-11-14 in UTC, and one day less on the 13th. Second -1 belongs to the
  // day before 1970, so the day count must round down, not towards zero.
  EXPECT_EQ(CurrencyConverter::DateOf(1700000000 - 86400), "2023-11-13");
  EXPECT_EQ(CurrencyConverter::DateOf(0), "1970-01-01");
  EXPECT_EQ(CurrencyConverter::DateOf(-1), "1969-12-31");
}

class RatesTest : public WebTest {
 protected:
  // HardSetSyncTime() needs the real service, so Init() precedes it. The date in the requested
  // links follows from this time.
  RatesTest() {
    TimeController::Init();
    TimeController::Instance().HardSetSyncTime(1700000000);
  }
  void UseServer() {
    engine::Config::instance().load_text(R"({"RatesHost": ")" + server.Url() +
                                         R"(/", "RatesAccessKey": "0123456789abcdef0123456789abcdef"})");
  }
  timetest::LoopbackHttpServer server;
};

TEST_F(RatesTest, TheLinkAsksForYesterdaysEuroRatesWithTheKey) {
  engine::Config::instance().load_text(R"({"RatesHost": "https://rates.test//", "RatesAccessKey": "k3y"})");
  EXPECT_EQ(CurrencyConverter::RatesLink(1700000000),
            "https://rates.test/currency/2023-11-13/?access_key=k3y&base=EUR");
  // An ftp address is not accepted as host: the link falls back to the built-in server and the
  // default key.
  engine::Config::instance().load_text(R"({"RatesHost": "ftp://elsewhere"})");
  EXPECT_EQ(CurrencyConverter::RatesLink(1700000000),
            std::string("glimmora-server://server/currency/2023-11-13/?access_key=") +
                CurrencyConverter::DefaultAccessKey + "&base=EUR");
}

TEST_F(RatesTest, RatesComeOnceAtTheFirstSynchronisationAndAFailureAsksAgainAtOnce) {
  UseServer();
  // The second body would give rates, but status 500 covers both, so the requests keep failing and
  // being repeated until the status becomes 200.
  server.Answer({"", R"({"rates": {"USD": 1.1, "XYZ": 88, "BAD": "n/a"}})"}, 500);
  CurrencyConverter::Init();
  Settle();
  EXPECT_EQ(server.Requests(), 0);  // nothing before the clock is synchronised
  SynchronizedTime::OnSynchronized.invoke();
  ASSERT_TRUE(RunUntil([&] { return server.Requests() >= 3; }));  // failing: asked again each time it ends
  server.Answer({R"({"rates": {"USD": 1.1, "XYZ": 88, "BAD": "n/a"}})"}, 200);
  ASSERT_TRUE(RunUntil([] { return CurrencyConverter::HasRates(); }));
  EXPECT_EQ(server.LastPath(), "/currency/2023-11-13/?access_key=0123456789abcdef0123456789abcdef&base=EUR");
  // 1.1 times 880 over 88 gives 11. A rate that is text counts as none and yields 0.
  EXPECT_NEAR(CurrencyConverter::ConvertToUSD("XYZ", 880), 11, 1e-9);
  EXPECT_EQ(CurrencyConverter::ConvertToUSD("BAD", 10), 0);
  EXPECT_EQ(CurrencyConverter::ConvertToUSD("EUR", 10), 0);  // not in the table

  // Counted at receipt: the answer that brought the rates may reach the game before the server counts it done.
  const int asked = server.Received();
  SynchronizedTime::OnSynchronized.invoke();
  Settle();
  EXPECT_EQ(server.Received(), asked);
  for (const auto& line : log.lines()) EXPECT_THAT(line.text, Not(HasSubstr("0123456789abcdef0123456789abcdef")));
}

TEST_F(RatesTest, AnAnswerWithoutARatesObjectLeavesNoRates) {
  UseServer();
  // The status is 200 throughout, so the shape alone decides: a list as rates, a list at the top,
  // text that is not JSON, and an object without rates.
  for (const char* body : {R"({"rates": [1, 2]})", R"(["rates"])", "not json", R"({"base": "EUR"})"}) {
    server.Answer({body}, 200);
    const int before = server.Requests();
    CurrencyConverter::Init();
    SynchronizedTime::OnSynchronized.invoke();
    ASSERT_TRUE(RunUntil([&] { return server.Requests() > before; })) << body;
    Settle();
    EXPECT_FALSE(CurrencyConverter::HasRates()) << body;
    EXPECT_EQ(CurrencyConverter::ConvertToUSD("USD", 1), 0) << body;
  }
}

TEST_F(RatesTest, TheBuiltInServiceAnswersItsTableOnlyForItsKey) {
  CurrencyConverter::Init();
  SynchronizedTime::OnSynchronized.invoke();
  ASSERT_TRUE(RunUntil([] { return CurrencyConverter::HasRates(); }));
  EXPECT_GT(CurrencyConverter::ConvertToUSD("GBP", 10), 10);

  std::vector<WWWLoaderResult> results;
  // Each link breaks one rule: a wrong key, a word for the date, a base other than EUR. The {} is
  // replaced by the accepted key, so the last two fail for their own reason.
  for (const char* link :
       {"currency/2023-11-13/?access_key=wrong&base=EUR", "currency/yesterday/?access_key={}&base=EUR",
        "currency/2023-11-13/?access_key={}&base=USD"}) {
    std::string url = platform::EmbeddedServer::url(link);
    if (auto at = url.find("{}"); at != std::string::npos) url.replace(at, 2, CurrencyConverter::DefaultAccessKey);
    WWWLoader::Load(url, 20, [&](const WWWLoaderResult& r) { results.push_back(r); });
  }
  ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
  for (const auto& r : results) EXPECT_EQ(r.Status, WWWLoaderResultStatus::Fail);
}

TEST(AchievementKeys, LinesOfThreeTabSeparatedFieldsMakeTheTable) {
  gametest::LogLines log;
  // Spaces and the carriage return are trimmed, a line with too few fields is left out, a repeated
  // name keeps its first keys and a fourth field is ignored.
  auto table = AchievementsKeyLoader::Parse(
      "  merge_1\tCgkI1\tCgkI2  \r\nshort\tonly\n\nmerge_1\tagain\tagain\nbuy\tA\tB\textra\n");
  // Checked before the lookups, since [] on a standard map adds a missing key.
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table["merge_1"], (std::array<std::string, 2>{"CgkI1", "CgkI2"}));
  EXPECT_EQ(table["buy"], (std::array<std::string, 2>{"A", "B"}));
  EXPECT_THAT(log.with("ACHIEVEMENTS: line"), ::testing::SizeIs(2));
  EXPECT_TRUE(AchievementsKeyLoader::Load().empty());  // the game ships no "achiev" table
}

}  // namespace
