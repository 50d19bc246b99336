/*
 * Drives a whole headless game through its settings popup by clicking real controls, then checks
 * stored volumes, label texts, opened links and unlock notices. The main fixture starts the game,
 * puts a counting wrapper round the plugged-in games services and records unlock events in the
 * order they arrive. The signed-out variant differs only in config text, loaded before the start.
 * A second, parameterised fixture opens the same popup at several window sizes and checks the
 * layout in each language. Global state such as the services, the log echo and the language is put
 * back when a fixture ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerData.h"
#include "core/cloud/GamesAchievements.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/links/LinkList.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Config.h"
#include "engine/services/HeadlessPlatformBackend.h"
#include "engine/services/Platform.h"
#include "platform/SavedGamesSelectPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"
#include "ui/Localizator.h"
#include "ui/popups/CreditsPopup.h"
#include "ui/popups/ReportPopup.h"
#include "ui/settings/SettingsPopup.h"

namespace {

using gametest::GameDriver;

// The games services the game has plugged in, counting the achievements screens it is asked for.
class CountedAchievementsScreens : public cloud::IGamesAchievements {
 public:
  explicit CountedAchievementsScreens(cloud::IGamesAchievements* plugged) : plugged(plugged) {}
  // With nothing plugged in, the call is dropped and done is never called.
  void ReportProgress(const std::string& key, double percent, std::function<void(bool)> done) override {
    if (plugged) plugged->ReportProgress(key, percent, std::move(done));
  }
  void LoadAchievements(std::function<void(cloud::Status, std::vector<cloud::PlatformAchievement>)> done) override {
    if (plugged) plugged->LoadAchievements(std::move(done));
  }
  // Counts without passing the call on, so the wrapped services never open a screen of their own.
  void ShowAchievementsScreen() override { ++screens; }

  cloud::IGamesAchievements* plugged;
  int screens = 0;
};

// The settings as the player reaches them: the top bar's button, then the popup's own buttons.
class SettingsPopupTest : public ::testing::Test {
 protected:
  // The order matters: the config text must be in place before the game starts, and the wrapper
  // can only pick up the services to forward to once the start has plugged them in.
  explicit SettingsPopupTest(bool signedOut = false) {
    engine::Log::set_echo(false);
    if (signedOut) engine::Config::instance().load_text(R"({"GamesServicesSignedOut": true})");
    EXPECT_TRUE(game.StartGame());
    achievements.plugged = cloud::GamesAchievements::Get();
    cloud::GamesAchievements::Set(&achievements);
    PlayerData::DataAchievement->UnlockAchievementEvent.add([this](int32_t value) { unlockNotices.push_back(value); });
  }
  // The original services go back first, since the wrapper is a member and a global pointer to it
  // would dangle once the fixture is gone.
  ~SettingsPopupTest() override {
    cloud::GamesAchievements::Set(achievements.plugged);
    engine::Log::set_echo(true);
  }

  // Waits until the popup both exists and accepts a back press, so the buttons are not pressed
  // while it is still arriving. The result can be null, which is why tests assert on it before
  // going on.
  SettingsPopup* Open() {
    EXPECT_TRUE(game.Click(game.Find("TopBar/Settings")));
    game.RunUntil(
        [this] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); });
    return game.Popup<SettingsPopup>();
  }
  bool Press(const char* control) { return game.Click(game.InPopup<SettingsPopup>(control)); }
  // The label is a child of the toggle, so "Music" is looked up as "Music/State". A missing label
  // gives an empty text, which fails the comparison instead of crashing the test.
  std::string StateText(const char* toggle) {
    engine::GameObject* state = game.InPopup<SettingsPopup>(std::string(toggle) + "/State");
    return state ? state->get_component<engine::Text>()->text : "";
  }

  // Declared first, so the game is built before the wrapper and the notice list and destroyed
  // after them.
  GameDriver game;
  CountedAchievementsScreens achievements{nullptr};
  std::vector<int32_t> unlockNotices;
};

TEST_F(SettingsPopupTest, TheStoredMusicShowsOnAndTheFirstPressTurnsItOff) {
  // The rest of the test leans on this starting level: 0.3 goes to 0 on the first press and must
  // return to 0.3, not to full volume, on the second.
  ASSERT_FLOAT_EQ(MusicAndSoundSettings::MusicVolume(), 0.3f);
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->musicButton->Status());
  EXPECT_EQ(StateText("Music"), "On");
  ASSERT_TRUE(Press("Music"));
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::MusicVolume(), 0);
  EXPECT_FALSE(popup->musicButton->Status());
  EXPECT_EQ(StateText("Music"), "Off");
  ASSERT_TRUE(Press("Music"));
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::MusicVolume(), 0.3f) << "music comes back at its own level";
}

TEST_F(SettingsPopupTest, TheVersionTheGameRunsIsReadableInTheCorner) {
  ASSERT_NE(Open(), nullptr);
  engine::GameObject* label = game.InPopup<SettingsPopup>("Version");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->get_component<engine::Text>()->text, "v" + engine::Platform::app_version());
  // Pinned as a literal besides the platform's own answer, so a new version number has to be
  // changed here too.
  EXPECT_EQ(label->get_component<engine::Text>()->text, "v1.0.0");
  // Inside the window, on the screen and clear of the Close button beside it.
  const engine::Rect version = GameDriver::ScreenRect(*label);
  const engine::Rect window = GameDriver::ScreenRect(*game.InPopup<SettingsPopup>("Window"));
  EXPECT_GE(version.x, window.x);
  EXPECT_LE(version.x + version.width, window.x + window.width);
  EXPECT_GE(version.y, std::max(window.y, 0.f));
  engine::GameObject* close = game.InPopup<SettingsPopup>("Close");
  ASSERT_NE(close, nullptr);
  const engine::Rect button = GameDriver::ScreenRect(*close);
  // Being clear on one axis is enough. For a button at x 10 and 40 wide, a label starting at x 50
  // or beyond passes whatever its height.
  EXPECT_TRUE(version.x >= button.x + button.width || version.y + version.height <= button.y);
  gametest::KeepShot(game.Screenshot(), "settings-version.png");
}

TEST_F(SettingsPopupTest, SoundGoesToZeroAndBackToOneAndTheSourcesTakeIt) {
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Press("Sound"));
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::SoundVolume(), 0);
  // The stored setting alone is not enough: the 2D sources that already exist must have taken the
  // new volume.
  for (const auto& source : SoundController::Current().Sources2D()) EXPECT_FLOAT_EQ(source->volume(), 0);
  ASSERT_TRUE(Press("Sound"));
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::SoundVolume(), 1);
  EXPECT_TRUE(popup->soundButton->Status());
}

TEST_F(SettingsPopupTest, SignedInTheAchievementsButtonShowsTheScreenAndTellsTheAchievements) {
  ASSERT_TRUE(SocialServicesInitializer::IsAuthenticated());
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Press("Achievements"));
  EXPECT_EQ(achievements.screens, 1);
  // Opening the settings unlocks its level (1); the screen's -1 unlocks the first unlock-count level (2) in the
  // watcher that hears it before this test does.
  EXPECT_EQ(unlockNotices, (std::vector<int32_t>{1, 2, -1}));
}

TEST_F(SettingsPopupTest, CreditsAndReportOpenTheirPopupsAndTheRestoreButtonIsHidden) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(game.InPopup<SettingsPopup>("Restore"), nullptr);
  ASSERT_TRUE(Press("Credits"));
  // Popups need game time to open and close, so the clock runs on before each lookup and before
  // the next press.
  game.Seconds(0.6);
  EXPECT_NE(game.Popup<CreditsPopup>(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<CreditsPopup>("Ok")));
  game.Seconds(0.6);
  ASSERT_TRUE(Press("Report"));
  game.Seconds(0.6);
  EXPECT_NE(game.Popup<ReportPopup>(), nullptr);
}

TEST_F(SettingsPopupTest, TheCommunityAndMoreGamesButtonsOpenTheirLinksThroughThePlatform) {
  // Only the headless backend keeps a list of opened addresses, so the test stops here if another
  // one is running.
  auto* machine = dynamic_cast<engine::HeadlessPlatformBackend*>(&engine::Platform::backend());
  ASSERT_NE(machine, nullptr);
  const std::string community = LinkList::Instance().GetActualLink(TypeLink::DiscordLink);
  const std::string more = LinkList::Instance().GetActualLink(TypeLink::MoreGamesLink);
  ASSERT_FALSE(community.empty());
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Press("Community"));
  ASSERT_TRUE(Press("MoreGames"));
  // The more-games link may be empty, and then its press must open nothing: one address is
  // expected instead of two. The community link was pressed first, so it is at the front either
  // way.
  ASSERT_EQ(machine->opened_urls().size(), more.empty() ? 1u : 2u);
  EXPECT_EQ(machine->opened_urls().front(), community);
}

class SignedOutSettingsTest : public SettingsPopupTest {
 protected:
  // The flag has to go through the base constructor, because the game is already running by the
  // time this body is entered.
  SignedOutSettingsTest() : SettingsPopupTest(true) {}
};

TEST_F(SignedOutSettingsTest, TheAchievementsAndSavesButtonsDoNothing) {
  ASSERT_FALSE(SocialServicesInitializer::IsAuthenticated());
  ASSERT_NE(Open(), nullptr);
  // The press itself still succeeds, so the button is there and clickable; only its effect is
  // missing.
  ASSERT_TRUE(Press("Achievements"));
  ASSERT_TRUE(Press("Saves"));
  game.Seconds(0.6);
  EXPECT_EQ(achievements.screens, 0);
  EXPECT_EQ(unlockNotices, std::vector<int32_t>{1}) << "only the settings' own level, saved and not reported";
  EXPECT_EQ(game.Popup<platform::SavedGamesSelectPopup>(), nullptr);
}

// Every label of the settings on one line inside its button ("Report a problem" wrapped over the button's edges),
// in each language, on the screens players have.
class SettingsScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  SettingsScreens()
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
  }
  ~SettingsScreens() override {
    // The language is global and the test leaves it at the last one tried, so later tests would
    // otherwise start in that language.
    Localizator::ChangeLanguage(Language::English);
    engine::Log::set_echo(true);
  }
  GameDriver game;
};

TEST_P(SettingsScreens, EveryLabelReadsWholeInEachLanguage) {
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
  ASSERT_TRUE(game.RunUntil(
      [this] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); }));
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    // The new texts need frames to reach the labels before they are measured.
    game.Frames(2);
    const auto faults = gametest::LayoutCheck::FaultsUnder(*game.Popup<SettingsPopup>()->game_object());
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    // Width and language index make the name, as in settings-540-3.png. Height is not part of it,
    // so two sizes of equal width would overwrite each other's shots.
    gametest::KeepShot(game.Screenshot(), ("settings-" + std::to_string(static_cast<int>(GetParam().x)) + "-" +
                                           std::to_string(Localizator::GetLangIndex(language)) + ".png")
                                              .c_str());
  }
}

// Each width is within a pixel of nine sixteenths of the height, so the shape hardly changes while
// the scale and its rounding do.
INSTANTIATE_TEST_SUITE_P(Screens, SettingsScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
