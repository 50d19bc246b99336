/*
 * Boots the game's first scene and checks how the consent answer is obtained, stored and passed
 * on. The answer comes from a headless setting, a remembered file, a click in the dialog or a
 * player outside the EU, and it ends up in a static flag, a preference and the ads plugin's own
 * copy. The mediation SDK starts and the main scene loads after the answer is known. Settings and
 * remembered answers therefore have to be in place before the boot, and event counters are added
 * after it to catch later starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/FakeMediationSdk.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Config.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"
#include "kit/settings/SettingsPopup.h"
#include "platform/ConsentDialog.h"
#include "platform/ConsentLibraryStandIn.h"
#include "platform/LocalMediationSdk.h"
#include "services/ConsentButton.h"
#include "services/PolicyChecker.h"
#include "services/QorvexaPlugin.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;
using platform::ConsentDialog;
using platform::ConsentLibraryStandIn;

// Loads into the one shared configuration, so it has to run before the code that reads the
// setting.
void Settings(const std::string& json) { engine::Config::instance().load_text(json, "test settings"); }
bool InMain() { return engine::SceneManager::active_scene_name() == GameSceneNames::Main; }
// -1 means that nothing is stored, which keeps a missing answer apart from a stored refusal of 0.
int Preference() { return engine::Preferences::get_int(PolicyChecker::PreferenceKey, -1); }

// The first scene, booted, played until the main scene or the consent dialog is there.
bool BootUntilMainOrDialog(GameDriver& game) {
  game.App().boot(FirstSceneName());
  // True for either outcome, so callers still have to check which of the two it was.
  return game.RunUntil([] { return InMain() || ConsentDialog::IsOpen(); }, 600);
}

TEST(PolicyCheckerTest, OnlyExactlyOneAllowsPersonalisedAdsAndTheAnswerIsKept) {
  struct Case {
    std::string answer;
    bool allowed;
  };
  // Anything but "1" counts as a refusal: "true" is logged as given, but stored as 0 in the
  // preference and remembered as "0".
  for (const Case& c : std::vector<Case>{{"1", true}, {"0", false}, {"", false}, {"true", false}}) {
    // Made before the driver so that it also collects the lines logged during the start.
    gametest::LogLines log;
    GameDriver game;
    Settings(R"({"ConsentHeadlessAnswer": ")" + c.answer + R"("})");
    ASSERT_TRUE(game.StartGame()) << c.answer;
    EXPECT_EQ(PolicyChecker::CanShowPersonalizedAds, c.allowed) << c.answer;
    EXPECT_EQ(Preference(), c.allowed ? 1 : 0) << c.answer;
    EXPECT_EQ(log.with("OnClosed: ").at(0), "OnClosed: " + c.answer);
    EXPECT_EQ(log.with("On policy close: ").at(0), std::string("On policy close: ") + (c.allowed ? "True" : "False"));
    EXPECT_TRUE(platform::LocalMediationSdk::instance().IsInitialized()) << c.answer;
    // The plugin holds a copy of the flag, so it is checked separately from the checker.
    ASSERT_NE(QorvexaPlugin::Instance(), nullptr);
    EXPECT_EQ(QorvexaPlugin::Instance()->CanShowPersonalizedAds(), c.allowed) << c.answer;
    EXPECT_EQ(ConsentLibraryStandIn::RememberedAnswer(), std::optional<std::string>(c.allowed ? "1" : "0"));
  }
}

TEST(PolicyCheckerTest, APlayerAnswersTheDialogByClicksAndTheFirstSceneWaitsForIt) {
  for (bool allow : {true, false}) {
    GameDriver game;
    // "ask" makes a headless run open the dialog instead of answering for the player.
    Settings(R"({"ConsentHeadlessAnswer": "ask"})");
    ASSERT_TRUE(BootUntilMainOrDialog(game));
    ASSERT_TRUE(ConsentDialog::IsOpen());
    // Five seconds without an answer: the game must stay in the consent scene and the SDK must not
    // start before the player has chosen.
    game.Seconds(5);
    EXPECT_EQ(engine::SceneManager::active_scene_name(), GameSceneNames::Consent) << "nothing times out";
    EXPECT_FALSE(platform::LocalMediationSdk::instance().IsInitialized());

    ASSERT_TRUE(game.Click(game.Find("ConsentDialog/Panel/PrivacyPolicy")));
    // Comparing the whole list also shows that one click opens the link exactly once.
    EXPECT_EQ(game.OpenedUrls(), std::vector<std::string>{PolicyChecker::GetPolicyUrl()});
    ASSERT_TRUE(ConsentDialog::IsOpen()) << "the link leaves the question open";

    ASSERT_TRUE(game.Click(game.Find(allow ? "ConsentDialog/Panel/Allow" : "ConsentDialog/Panel/DontAllow")));
    ASSERT_TRUE(game.RunUntil(InMain));
    EXPECT_FALSE(ConsentDialog::IsOpen());
    EXPECT_EQ(PolicyChecker::CanShowPersonalizedAds, allow);
    EXPECT_EQ(Preference(), allow ? 1 : 0);
    EXPECT_EQ(ConsentLibraryStandIn::RememberedAnswer(), std::optional<std::string>(allow ? "1" : "0"));
  }
}

TEST(PolicyCheckerTest, InAWindowTheFirstStartAsksUntilAClickAnswers) {
  GameDriver game(GameDriver::Options{GameDriver::Mode::Window});
  // Removes any remembered answer, so that this counts as a first start. A missing file is no
  // error here.
  std::filesystem::remove(ConsentLibraryStandIn::File());
  ASSERT_TRUE(BootUntilMainOrDialog(game));
  ASSERT_TRUE(ConsentDialog::IsOpen()) << "a window never answers by the headless setting";
  ASSERT_TRUE(game.Click(game.Find("ConsentDialog/Panel/Allow")));
  ASSERT_TRUE(game.RunUntil(InMain));
  EXPECT_TRUE(PolicyChecker::CanShowPersonalizedAds);
  EXPECT_EQ(Preference(), 1);
}

TEST(PolicyCheckerTest, ALaterStartOrAPlayerOutsideTheEuIsNotAsked) {
  struct Case {
    std::string settings;
    std::string remembered;
    bool allowed;
  };
  // The first two cases rely on a remembered answer, whether yes or no. The third has none and is
  // allowed because the player is outside the EU; "ask" would show the dialog if any of them did
  // ask.
  for (const Case& c : std::vector<Case>{{R"({"ConsentHeadlessAnswer": "ask"})", "0", false},
                                         {R"({"ConsentHeadlessAnswer": "ask"})", "1", true},
                                         {R"({"ConsentHeadlessAnswer": "ask", "ConsentEuUser": false})", "", true}}) {
    GameDriver game;
    Settings(c.settings);
    if (!c.remembered.empty()) {
      ASSERT_TRUE(ConsentLibraryStandIn::Remember(c.remembered));
    }
    ASSERT_TRUE(BootUntilMainOrDialog(game)) << c.settings;
    // The boot helper also succeeds on an open dialog, so this line is what proves that nobody was
    // asked.
    EXPECT_TRUE(InMain()) << c.settings << " " << c.remembered;
    EXPECT_EQ(PolicyChecker::CanShowPersonalizedAds, c.allowed) << c.settings << " " << c.remembered;
  }
}

TEST(PolicyCheckerTest, AnUnreadableAnswerFileIsLoggedAndThePlayerAskedAgain) {
  // Three ways to be unreadable: broken JSON, an answer that is a number instead of a string, and
  // an array where an object is expected. Each must count as no answer, neither as a yes nor as a
  // crash.
  for (const std::string& text : {std::string("{not json"), std::string(R"({"answer": 1})"), std::string("[]")}) {
    gametest::LogLines log;
    GameDriver game;
    Settings(R"({"ConsentHeadlessAnswer": "ask"})");
    std::ofstream(ConsentLibraryStandIn::File()) << text;
    ASSERT_TRUE(BootUntilMainOrDialog(game));
    EXPECT_TRUE(ConsentDialog::IsOpen()) << text;
    bool logged = false;
    for (const auto& line : log.lines())
      logged |= line.level == engine::LogLevel::Error && line.text.find("consent.json") != std::string::npos;
    EXPECT_TRUE(logged) << text;
  }
}

TEST(PolicyCheckerTest, ASecondCheckerInALaterSceneGoesWithoutAsking) {
  gametest::LogLines log;
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  PolicyChecker* first = PolicyChecker::Instance();
  ASSERT_NE(first, nullptr) << "the checker stays for the run";
  // Counting begins after the game has started, so the first, regular start of the SDK is not
  // included.
  int initialised = 0;
  MediationSdk::InitializedEvent.add([&] { ++initialised; });
  engine::GameObject* object = engine::GameObject::create("LaterChecker");
  object->add_component<PolicyChecker>(GameSceneNames::Init);
  // Time for the second checker to notice the first one and remove itself; its object stays, which
  // is why the component can still be looked up.
  game.Frames(3);
  EXPECT_EQ(object->get_component<PolicyChecker>(), nullptr);
  EXPECT_EQ(PolicyChecker::Instance(), first);
  EXPECT_TRUE(InMain());
  EXPECT_EQ(initialised, 0);
  // The one line comes from the first checker; a second would mean that the later one had gone
  // through the consent as well.
  EXPECT_EQ(log.with("OnClosed: ").size(), 1u);
}

// The consent asked again over a running game, answered "Don't allow": only the flag and the preference change; the
// running ads keep their copy, the SDK starts no second time and no scene loads.
void AnswerNoAgainAndExpectOnlyTheFlagChanged(GameDriver& game, const int& sdkStarts) {
  ASSERT_TRUE(ConsentDialog::IsOpen()) << "asked again although an answer is remembered";
  ASSERT_TRUE(game.Click(game.Find("ConsentDialog/Panel/DontAllow")));
  game.Frames(3);
  EXPECT_FALSE(PolicyChecker::CanShowPersonalizedAds);
  EXPECT_EQ(Preference(), 0);
  EXPECT_TRUE(QorvexaPlugin::Instance()->CanShowPersonalizedAds()) << "the running ads keep their copy";
  // The counter is passed by reference, so it includes starts caused by the click above.
  EXPECT_EQ(sdkStarts, 0) << "no second SDK start";
  EXPECT_TRUE(InMain()) << "no scene loaded";
}

TEST(PolicyCheckerTest, TheConsentButtonShowsOnlyInTheEuAndAsksAgainWithoutRestartingTheAds) {
  for (bool eu : {false, true}) {
    GameDriver game;
    Settings(std::string(R"({"ConsentHeadlessAnswer": "ask", "ConsentEuUser": )") + (eu ? "true" : "false") + "}");
    // A remembered yes lets the ads start as allowed. The later "Don't allow" then differs from
    // their copy, which shows that the copy is not updated.
    ASSERT_TRUE(ConsentLibraryStandIn::Remember("1"));
    ASSERT_TRUE(game.StartGame());
    engine::GameObject* object = engine::GameObject::create("ConsentButton");
    object->add_component<engine::Button>();
    object->add_component<ConsentButton>();
    // The button hides its object once it has started, so its state can be read after a step and
    // not before.
    game.Step();
    EXPECT_EQ(object->active_self(), eu);
    // Outside the EU the hidden button is the whole result; the rest needs a dialog to answer.
    if (!eu) continue;

    int initialised = 0;
    MediationSdk::InitializedEvent.add([&] { ++initialised; });
    object->get_component<ConsentButton>()->ShowConsentDialog();
    game.Step();
    AnswerNoAgainAndExpectOnlyTheFlagChanged(game, initialised);
    // This object belongs to the loaded main scene and would not have survived a move to another
    // one.
    EXPECT_NE(game.Find("AutoSaver"), nullptr) << "the main scene's objects are still there";
  }
}

TEST(PolicyCheckerTest, TheSettingsConsentButtonIsThereOnlyInTheEuAndAClickAsksAgain) {
  for (bool eu : {false, true}) {
    SCOPED_TRACE(eu ? "in the EU" : "outside the EU");
    GameDriver game;
    Settings(std::string(R"({"ConsentHeadlessAnswer": "ask", "ConsentEuUser": )") + (eu ? "true" : "false") + "}");
    ASSERT_TRUE(ConsentLibraryStandIn::Remember("1"));
    ASSERT_TRUE(game.StartGame());
    ASSERT_TRUE(PolicyChecker::CanShowPersonalizedAds);
    int initialised = 0;
    MediationSdk::InitializedEvent.add([&] { ++initialised; });
    ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); }));
    engine::GameObject* consent = game.InPopup<SettingsPopup>("Consent");
    // The lookup gives null for the hidden button, so this case ends before anything is clicked.
    if (!eu) {
      EXPECT_EQ(consent, nullptr) << "hidden outside the EU";
      continue;
    }
    ASSERT_NE(consent, nullptr);
    // The hit may be a child of the button, such as its label, so the loop climbs the parents
    // until it meets the button. If something else covers it, the climb ends at another root and
    // the comparison fails.
    engine::GameObject* hit = game.HitAt(GameDriver::CentreOf(*consent));
    while (hit && hit != consent && hit->transform().parent()) hit = hit->transform().parent()->game_object();
    EXPECT_EQ(hit, consent) << "nothing covers the button";
    ASSERT_TRUE(game.Click(consent));
    game.Step();
    AnswerNoAgainAndExpectOnlyTheFlagChanged(game, initialised);
    EXPECT_NE(game.Popup<SettingsPopup>(), nullptr) << "the settings stay open";
  }
}

// A mediation SDK that wants its own consent dialog; it loads it or fails to.
class ConsentAskingSdk : public adstest::FakeMediationSdk {
 public:
  explicit ConsentAskingSdk(bool loads) : loads(loads) {}
  bool ShouldShowConsentDialog() const override { return true; }
  // The result is reported from inside this call, so whoever calls it must already be listening to
  // both events.
  void LoadConsentDialog() override {
    if (loads) {
      MediationSdk::ConsentDialogLoadedEvent.invoke();
    } else {
      MediationSdk::ConsentDialogFailedEvent.invoke("no fill");
    }
  }
  // Just counts. No result follows by itself, so a test has to raise the status event to let the
  // game go on.
  void ShowConsentDialog() override { ++shown; }
  bool loads;
  int shown = 0;
};

TEST(PolicyCheckerTest, TheSdksOwnConsentDialogIsShownAndTheGameGoesOnOnItsResultOrFailure) {
  {
    gametest::LogLines log;
    // Declared before the driver and so destroyed after it, because the game is given a plain
    // pointer to it.
    ConsentAskingSdk sdk(true);
    GameDriver game;
    // Set before the boot, so that the consent scene meets this SDK from its first frame.
    MediationSdk::Set(&sdk);
    game.App().boot(FirstSceneName());
    // Enough frames to reach the dialog; waiting for the main scene would not work, as the game
    // stops here until the result comes.
    game.Frames(30);
    EXPECT_EQ(sdk.shown, 1);
    EXPECT_EQ(log.with("ShowConsentDialog").size(), 1u);
    EXPECT_EQ(engine::SceneManager::active_scene_name(), GameSceneNames::Consent) << "it waits for the result";
    MediationSdk::ConsentStatusChangedEvent.invoke();
    EXPECT_TRUE(game.RunUntil(InMain));
    EXPECT_EQ(log.with("OnConsentStatusChangedEvent").size(), 1u);
  }
  {
    gametest::LogLines log;
    ConsentAskingSdk sdk(false);
    GameDriver game;
    MediationSdk::Set(&sdk);
    game.App().boot(FirstSceneName());
    // No status event is raised in this block: the failed load alone has to let the game continue,
    // with the dialog never shown.
    EXPECT_TRUE(game.RunUntil(InMain));
    EXPECT_EQ(sdk.shown, 0);
    EXPECT_EQ(log.with("OnConsentDialogFailedEvent").size(), 1u);
  }
  {
    // The local stand-in with its dialog switched on: headless it answers at once.
    gametest::LogLines log;
    GameDriver game;
    Settings(R"({"AdsMediationConsent": true})");
    // StartGame needs no help from the test here, since the dialog's result arrives without a
    // click.
    ASSERT_TRUE(game.StartGame());
    EXPECT_EQ(log.with("ShowConsentDialog").size(), 1u);
    EXPECT_EQ(log.with("OnConsentStatusChangedEvent").size(), 1u);
  }
}

TEST(PolicyCheckerTest, ThePolicyAddressIsASetting) {
  GameDriver game;
  // First the built-in address, with no setting loaded. The second check needs no boot or restart
  // in between, so the setting must be looked up when the address is asked for.
  EXPECT_EQ(PolicyChecker::GetPolicyUrl(), "https://vontaro.example.com/privacy-policy");
  Settings(R"({"PolicyUrlVontaro": "https://glimmora.example.com/privacy"})");
  EXPECT_EQ(PolicyChecker::GetPolicyUrl(), "https://glimmora.example.com/privacy");
}

}  // namespace
