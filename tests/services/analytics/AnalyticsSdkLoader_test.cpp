/*
 * Tests how the loader fetches a key list, decides whether this install may send analytics, and
 * starts the SDK. The list comes from the embedded server, the decision and the first key are kept
 * in the stored preferences, and a recording SDK shows which calls were made in which order.
 * Restart imitates the next run of one install: stored values survive while the settings in memory
 * are reset. Permission to send and the start of the SDK are separate results, and several tests
 * expect one without the other.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "core/links/LinkList.h"
#include "core/save/SPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/services/Platform.h"
#include "platform/AnalyticsKeysRoute.h"
#include "platform/EmbeddedServer.h"
#include "services/PolicyChecker.h"
#include "services/analytics/AnalyticsLoader.h"
#include "services/analytics/AnalyticsSdkLoader.h"

namespace {

using analyticstest::AnalyticsTest;

// The two keys differ in their last four characters, which is the part that the logging test looks
// for.
constexpr const char* Key = "pa-first-key-0001";
constexpr const char* OtherKey = "pa-other-key-0002";

std::string ListWithKey(const std::string& key) { return std::string("banner,1\nproductanalytics_v1.1,") + key + "\n"; }

class KeyListTest : public AnalyticsTest {
 protected:
  // Runs before the base fixture is torn down, so the loader's object is destroyed while the app
  // still exists.
  ~KeyListTest() override { StopLoader(); }

  // The built-in server's list answers `body`; no body: the link answers 404.
  static void Serve(std::optional<std::string> body) {
    platform::EmbeddedServer& server = platform::EmbeddedServer::instance();
    if (!body) {
      server.remove_route(platform::AnalyticsKeysRoute::path);
      return;
    }
    // The handler runs long after Serve has returned, so it owns a copy of the text.
    server.add_route(platform::AnalyticsKeysRoute::path,
                     [text = *body](const platform::EmbeddedServer::Request&, engine::SchemeResponse& response) {
                       response.body = text;
                     });
  }

  // A start of the game in this session: the loader reads the list, then decides.
  AnalyticsSdkLoader* Start(int32_t session) {
    // The session number must be in place before the component exists, because the decision
    // depends on it.
    Statistics().Session = session;
    loader = engine::GameObject::create("QorvexaPlugin");
    AnalyticsSdkLoader* component = loader->add_component<AnalyticsSdkLoader>();
    // Ten frames are enough for the embedded server's answer and for what follows it; a slower
    // server needs further steps.
    for (int frame = 0; frame < 10; ++frame) app.step();
    return component;
  }
  void StopLoader() {
    if (loader) engine::Object::destroy_immediate(loader);
    loader = nullptr;
  }
  // The next run of the same install: the stored values stay, the rest starts again.
  void Restart() {
    StopLoader();
    AnaliticsSettings::Reset();
    sdk.calls.clear();
  }

  // Keeps "not decided yet" (empty) apart from a stored refusal (false); the tests rely on this
  // difference.
  static std::optional<bool> StoredPermission() {
    if (!SPlayerPrefs::HasKey(AnalyticsSdkLoader::PossibilitySendKey)) return std::nullopt;
    return SPlayerPrefs::GetBool(AnalyticsSdkLoader::PossibilitySendKey);
  }
  // Collects the keys in start order, so an empty list means that the SDK was never started.
  std::vector<std::string> Starts() const {
    std::vector<std::string> keys;
    for (const auto& call : sdk.calls)
      if (call.kind == "start") keys.push_back(call.name);
    return keys;
  }

  engine::GameObject* loader = nullptr;
};

TEST(KeyListParse, OnlyLinesOfTwoNonEmptyFieldsCountAndTheFirstOfAKeyWins) {
  AnalyticsSdkLoader loader;
  // Carriage returns are dropped, which leaves two empty fields in "\r,\r". Three fields or an
  // empty one void a line. The last line has no line end and is still read, but banner already has
  // the value 0. Each testDevice line goes to its own list, where repeats are kept, and never into
  // the map.
  loader.ParseKeyList(
      "banner,0\r\n"
      "a,b,c\n"
      "empty,\n"
      ",novalue\n"
      "\r,\r\n"
      "testDevice,dev-1\n"
      "productanalytics_v1.1,first\r\n"
      "productanalytics_v1.1,second\n"
      "testDevice,dev-2\n"
      "other,x\n"
      "banner,1");
  EXPECT_EQ(loader.analyticsData, (std::map<std::string, std::string, std::less<>>{
                                      {"banner", "0"}, {"productanalytics_v1.1", "first"}, {"other", "x"}}));
  EXPECT_EQ(loader.testDevices, (std::vector<std::string>{"dev-1", "dev-2"}));
}

TEST(KeyListParse, TheBannerIsAnIntegerWithBlanksAroundOrNothing) {
  const std::vector<std::pair<const char*, std::optional<int32_t>>> cases = {
      {"1", 1},    {"0", 0}, {" 7 ", 7}, {"-3", -3},          {"+4", 4},   {"1.5", {}},
      {"yes", {}}, {"", {}}, {"2x", {}}, {"99999999999", {}}, {"+-1", {}}, {"0x10", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(AnalyticsSdkLoader::ParseInteger(text), expected) << text;
}

TEST_F(KeyListTest, AListWithTheKeyReadInTheFirstSessionAllowsSendingAndKeepsThatKeyForGood) {
  Serve(ListWithKey(Key));
  Start(0);
  EXPECT_TRUE(AnaliticsSettings::IsAnaliticsAvailable);
  EXPECT_EQ(StoredPermission(), true);
  EXPECT_EQ(SPlayerPrefs::GetString(AnalyticsSdkLoader::AnalyticsKeyKey), Key);
  EXPECT_EQ(Starts(), std::vector<std::string>{Key});
  // The opt-out and logging settings have to reach the SDK before its start; the referrer
  // properties follow it.
  EXPECT_EQ(sdk.Kinds(), (std::vector<std::string>{"opt_out", "logging", "start " + std::string(Key),
                                                   "user_property Referrer_Type", "user_property Referrer_String"}));

  Restart();
  Serve(ListWithKey(OtherKey));
  // In session 3 a new install would be refused, so both the permission and the key must come from
  // the first run's stored values.
  Start(3);
  EXPECT_TRUE(AnaliticsSettings::IsAnaliticsAvailable);
  EXPECT_EQ(Starts(), std::vector<std::string>{Key}) << "the first key an install stored stays its key";
}

TEST_F(KeyListTest, AnOfflineFirstStartNeverSendsEvenWhenALaterListHasAKey) {
  Serve(std::nullopt);
  // The link answers 404, which counts as a list without a key, and the refusal is stored.
  Start(0);
  EXPECT_FALSE(AnaliticsSettings::IsAnaliticsAvailable);
  EXPECT_EQ(StoredPermission(), false);
  EXPECT_TRUE(Starts().empty()) << "no key anywhere: the SDK stays off";

  Restart();
  Serve(ListWithKey(Key));
  // Still session 0 and now with a key: a fresh install would be allowed, so the refusal can come
  // only from the stored value.
  Start(0);
  EXPECT_FALSE(AnaliticsSettings::IsAnaliticsAvailable);
  EXPECT_EQ(Starts(), std::vector<std::string>{Key}) << "started with the downloaded key, yet not sending";
}

TEST_F(KeyListTest, AListWithoutTheKeyInTheFirstSessionOrAnyListInALaterOneRefusesSending) {
  Serve("banner,1\n");
  Start(0);
  EXPECT_EQ(StoredPermission(), false);

  Restart();
  // Removing the stored decision forces a new one. The list has a key this time, so the session
  // number alone causes the refusal.
  SPlayerPrefs::DeleteKey(AnalyticsSdkLoader::PossibilitySendKey);
  Serve(ListWithKey(Key));
  Start(1);
  EXPECT_EQ(StoredPermission(), false) << "decided after the first session";
}

TEST_F(KeyListTest, ATestDeviceSendsDespiteAStoredRefusalAndSaysSoAtEveryStart) {
  // Set once outside the loop; Restart leaves stored values alone, so the refusal is in force in
  // both runs.
  SPlayerPrefs::SetBool(AnalyticsSdkLoader::PossibilitySendKey, false);
  const std::string list = ListWithKey(Key) + "testDevice," + engine::Platform::device_id() + "\n";
  for (int run = 0; run < 2; ++run) {
    // Also clears the recorded calls, so the event found below belongs to this run. In the first
    // round there is no loader yet, and StopLoader accepts that.
    Restart();
    Serve(list);
    Start(4);
    EXPECT_TRUE(AnaliticsSettings::IsTestDevice);
    EXPECT_TRUE(AnaliticsSettings::IsAnaliticsAvailable);
    const auto* event = sdk.LastEvent("I_am_a_test_device");
    ASSERT_NE(event, nullptr) << "run " << run;
    EXPECT_EQ(event->values["id_device"], engine::Platform::device_id());
    EXPECT_EQ(event->values["analitic_id"], Key);
  }
  EXPECT_EQ(log.with("I_am_a_test_device").size(), 2u);
}

// A server that takes the connection and never answers.
class SilentServer {
 public:
  // The socket listens but accept is never called: the system completes the connection from its
  // queue, and the client then waits for bytes that do not come. If a step fails, port stays 0,
  // which the test checks.
  SilentServer() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address has port 0, so bind lets the system choose a free one and getsockname reads it
    // back; a fixed number could clash with another process.
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    port = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(fd); }
  int fd = -1;
  int port = 0;
};

TEST_F(KeyListTest, NoAnswerWithinSixSecondsOfFrameTimeIsAnEmptyListAndAStoredKeyStillServes) {
  SilentServer silent;
  ASSERT_NE(silent.port, 0);
  // The list's address is changed before Start, because the loader sends its request as it starts.
  for (auto& link : LinkList::Instance().Links)
    if (link.TypeLink == TypeLink::AnalyticsLink)
      link.AndroidLink = "http://127.0.0.1:" + std::to_string(silent.port) + "/keys.txt";
  SPlayerPrefs::SetString(AnalyticsSdkLoader::AnalyticsKeyKey, Key);
  AnalyticsSdkLoader* started = Start(0);
  // At 60 frames a second, Start's 10 frames and these 300 make about 5.2 seconds, still under the
  // limit of six.
  for (int frame = 0; frame < 5 * 60; ++frame) app.step();
  EXPECT_FALSE(StoredPermission().has_value()) << "still waiting at 5 s";
  EXPECT_TRUE(Starts().empty());
  // Another 120 frames bring the total to 430, about 7.2 seconds. The limit counts frame time, so
  // the test need not wait that long in reality.
  for (int frame = 0; frame < 2 * 60; ++frame) app.step();
  EXPECT_LE(started->timeToLoad, 0);
  // The timeout is handled like an empty list in the first session: sending is refused and stored,
  // while the key from the preferences still starts the SDK.
  EXPECT_EQ(StoredPermission(), false) << "a new install without a list may not send";
  EXPECT_EQ(Starts(), std::vector<std::string>{Key});
}

TEST_F(KeyListTest, ANonIntegerBannerStopsTheStartWithAFormatError) {
  // The list also holds a valid key, so the missing start is due to the banner value alone.
  Serve(std::string("banner,on\n") + ListWithKey(Key));
  Start(0);
  EXPECT_EQ(log.with("\"banner\" is not an integer").size(), 1u);
  // Nothing is stored, so a later run with a good list can still decide.
  EXPECT_EQ(StoredPermission(), std::nullopt) << "nothing decided in this run";
  EXPECT_TRUE(sdk.calls.empty());
  EXPECT_TRUE(AnaliticsSettings::IsAvailableBanner);

  Restart();
  Serve("banner,0\n");
  Start(0);
  EXPECT_FALSE(AnaliticsSettings::IsAvailableBanner);
}

TEST_F(KeyListTest, TheOptOutIsTheInverseOfTheConsentAndIsSetBeforeEveryStart) {
  for (bool consent : {true, false}) {
    Restart();
    // The first stored key would stay in use, so it is removed to let each round begin with the
    // downloaded one.
    SPlayerPrefs::DeleteKey(AnalyticsSdkLoader::AnalyticsKeyKey);
    PolicyChecker::CanShowPersonalizedAds = consent;
    Serve(ListWithKey(Key));
    Start(0);
    ASSERT_GE(sdk.calls.size(), 3u);
    EXPECT_EQ(sdk.calls[0].kind, "opt_out");
    // Consent true must give opt-out false, and the reverse. Being the first call, it takes effect
    // before the SDK starts.
    EXPECT_EQ(sdk.calls[0].values, !consent) << "consent " << consent;
    EXPECT_EQ(sdk.calls[2].kind, "start");

    // The ads plugin's own start with its key follows the same rule.
    sdk.calls.clear();
    AnalyticsLoader plugin;
    plugin.InitAnalytics(OtherKey);
    // The repeated call with the same key must add nothing, so three calls are expected and not
    // six.
    plugin.InitAnalytics(OtherKey);
    EXPECT_EQ(sdk.Kinds(), (std::vector<std::string>{"opt_out", "logging", "start " + std::string(OtherKey)}));
    EXPECT_EQ(sdk.calls[0].values, !consent);
  }
}

TEST_F(KeyListTest, TheAnalyticsKeyIsNeverLoggedInFull) {
  Serve(ListWithKey(Key));
  Start(0);
  AnalyticsLoader plugin;
  plugin.InitAnalytics(OtherKey);
  ASSERT_FALSE(Starts().empty());
  // Both paths that start the SDK have run by now, and each line they logged is searched for both
  // full keys.
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(Key), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(OtherKey), std::string::npos) << line.text;
  }
  // The log names a key by its ending in quotes; without this check, a log that said nothing at
  // all about keys would pass too.
  EXPECT_FALSE(log.with("\"0001\"").empty()) << "its last four characters name it";
  EXPECT_FALSE(log.with("\"0002\"").empty());
}

}  // namespace
