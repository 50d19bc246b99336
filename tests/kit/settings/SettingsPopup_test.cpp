#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
#include "kit/Localizator.h"
#include "kit/popups/CreditsPopup.h"
#include "kit/popups/LinkNoticePopup.h"
#include "kit/popups/ReportPopup.h"
#include "kit/settings/SettingsPopup.h"
#include "platform/SavedGamesSelectPopup.h"
#include "services/ReportController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;

// The games services the game has plugged in, counting the achievements screens it is asked for.
class CountedAchievementsScreens : public cloud::IGamesAchievements {
 public:
  // Borrows the pointer and does not own it. It may be null, as it is in the fixture until the
  // game has started.
  explicit CountedAchievementsScreens(cloud::IGamesAchievements* plugged) : plugged(plugged) {}
  // With nothing plugged in the report is dropped and `done` is not called.
  void ReportProgress(const std::string& key, double percent, std::function<void(bool)> done) override {
    if (plugged) plugged->ReportProgress(key, percent, std::move(done));
  }
  void LoadAchievements(std::function<void(cloud::Status, std::vector<cloud::PlatformAchievement>)> done) override {
    if (plugged) plugged->LoadAchievements(std::move(done));
  }
  // Counted and not passed on, so a test opens no real achievements screen.
  void ShowAchievementsScreen() override { ++screens; }

  cloud::IGamesAchievements* plugged;
  int screens = 0;
};

// The settings as the player reaches them: the top bar's button, then the popup's own buttons.
class SettingsPopupTest : public ::testing::Test {
 protected:
  // The order matters: the config is read during the start, so signing out has to be set before
  // StartGame(), and the services can be wrapped only after the start has plugged them in.
  explicit SettingsPopupTest(bool signedOut = false) {
    engine::Log::set_echo(false);
    if (signedOut) engine::Config::instance().load_text(R"({"GamesServicesSignedOut": true})");
    EXPECT_TRUE(game.StartGame());
    // Fetched before Set() below. The other way round the wrapper would get itself as `plugged`
    // and forward each call to itself without end.
    achievements.plugged = cloud::GamesAchievements::Get();
    cloud::GamesAchievements::Set(&achievements);
    // Added after the start, so levels unlocked while the game loads are not in the list, and the
    // game's own listeners, added earlier, hear an event first.
    PlayerData::DataAchievement->UnlockAchievementEvent.add([this](int32_t value) { unlockNotices.push_back(value); });
  }
  ~SettingsPopupTest() override {
    // Members are destroyed in reverse order, `achievements` before `game`. Left plugged in, the
    // wrapper would be a dangling pointer while the game shuts down.
    cloud::GamesAchievements::Set(achievements.plugged);
    engine::Log::set_echo(true);
  }

  // Returns null if the popup never opened, which is why the tests check the result. A popup that
  // is still opening would not take their clicks yet, hence the wait.
  SettingsPopup* Open() {
    EXPECT_TRUE(game.Click(game.Find("TopBar/Settings")));
    game.RunUntil(
        [this] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); });
    return game.Popup<SettingsPopup>();
  }
  bool Press(const char* control) { return game.Click(game.InPopup<SettingsPopup>(control)); }
  // Its OK, once the notice of a link stands still.
  bool CloseLinkNotice() {
    // Written as a condition for RunUntil: it answers false, without clicking, until the notice
    // stands still, then clicks once, and the true that comes back ends the wait. It does not wait
    // for the popup to be gone; callers do that next.
    LinkNoticePopup* notice = game.Popup<LinkNoticePopup>();
    return notice && notice->IsAvailableForBackPressing() && game.Click(game.InPopup<LinkNoticePopup>("Ok"));
  }
  // Takes the toggle's name, so "Music" reads the object "Music/State". An empty string means that
  // there is no such object, and it matches neither "On" nor "Off".
  std::string StateText(const char* toggle) {
    engine::GameObject* state = game.InPopup<SettingsPopup>(std::string(toggle) + "/State");
    return state ? state->get_component<engine::Text>()->text : "";
  }

  GameDriver game;
  // Declared after `game`, so it is destroyed first; the destructor relies on having unplugged it
  // by then.
  CountedAchievementsScreens achievements{nullptr};
  std::vector<int32_t> unlockNotices;
};

TEST_F(SettingsPopupTest, TheStoredMusicShowsOnAndTheFirstPressTurnsItOff) {
  // The starting level the rest of the test builds on. Switching off stores 0, so the 0.3 that
  // returns at the end cannot come from the stored volume alone.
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
  // The line above only says that label and platform agree; this one pins the version itself, so
  // it has to change along with the game's.
  EXPECT_EQ(label->get_component<engine::Text>()->text, "v1.0.0");
  // Inside the window, on the screen and clear of the Close button beside it.
  const engine::Rect version = GameDriver::ScreenRect(*label);
  const engine::Rect window = GameDriver::ScreenRect(*game.InPopup<SettingsPopup>("Window"));
  EXPECT_GE(version.x, window.x);
  EXPECT_LE(version.x + version.width, window.x + window.width);
  // If the window reaches below the screen, the screen's edge is the limit: a window at y -20
  // gives 0, one at 30 gives 30.
  EXPECT_GE(version.y, std::max(window.y, 0.f));
  engine::GameObject* close = game.InPopup<SettingsPopup>("Close");
  ASSERT_NE(close, nullptr);
  const engine::Rect button = GameDriver::ScreenRect(*close);
  // Either wholly to the right of the button or wholly below it, y growing upwards. For a button
  // at x 200, 100 wide, with its lower edge at y 60, the label must start at x 300 or later, or
  // end at y 60 or lower.
  EXPECT_TRUE(version.x >= button.x + button.width || version.y + version.height <= button.y);
  gametest::KeepShot(game.Screenshot(), "settings-version.png");
}

TEST_F(SettingsPopupTest, SoundGoesToZeroAndBackToOneAndTheSourcesTakeIt) {
  SettingsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Press("Sound"));
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::SoundVolume(), 0);
  // Asks the sources themselves, since a stored setting that never reached them would still be
  // heard.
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
  game.Seconds(0.6);
  EXPECT_NE(game.Popup<CreditsPopup>(), nullptr);
  // Credits lies over the settings, so it is closed and given time to go before the next button
  // below it is pressed.
  ASSERT_TRUE(game.Click(game.InPopup<CreditsPopup>("Ok")));
  game.Seconds(0.6);
  ASSERT_TRUE(Press("Report"));
  game.Seconds(0.6);
  EXPECT_NE(game.Popup<ReportPopup>(), nullptr);
}

TEST_F(SettingsPopupTest, TheCommunityAndMoreGamesButtonsOpenTheirLinksThroughThePlatform) {
  // The cast gives null for any other backend; only this one keeps the list of opened addresses
  // that the test reads.
  auto* machine = dynamic_cast<engine::HeadlessPlatformBackend*>(&engine::Platform::backend());
  ASSERT_NE(machine, nullptr);
  const std::string community = LinkList::Instance().GetActualLink(TypeLink::DiscordLink);
  const std::string more = LinkList::Instance().GetActualLink(TypeLink::MoreGamesLink);
  ASSERT_FALSE(community.empty());
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Press("Community"));
  // The notice of what came of it stands over the settings until its OK.
  ASSERT_TRUE(game.RunUntil([this] { return CloseLinkNotice(); }, 120));
  // The click on OK only begins the closing. MoreGames is pressed once the notice is gone and no
  // longer covers it.
  ASSERT_TRUE(game.RunUntil([this] { return game.Popup<LinkNoticePopup>() == nullptr; }, 120));
  ASSERT_TRUE(Press("MoreGames"));
  // The second link may be empty, and then its button adds no address: one entry in that case, two
  // otherwise. The community link was checked above and is there either way.
  ASSERT_EQ(machine->opened_urls().size(), more.empty() ? 1u : 2u);
  EXPECT_EQ(machine->opened_urls().front(), community);
}

// What a tap on a link button tells the player, by whether the machine opened a browser: the browser is opening
// the page, or none could be opened; the page's address either way, whole, in the popup's box.
TEST_F(SettingsPopupTest, ALinkButtonSaysWhetherABrowserOpenedAndShowsTheAddress) {
  struct Case {
    const char* button;
    TypeLink link;
    bool browser;
    const char* message;
  };
  // Community runs with and without a browser, so only the machine's answer differs between the
  // first two rows; MoreGames shows that the second button tells the same.
  const std::vector<Case> cases = {{"Community", TypeLink::DiscordLink, true, LinkNoticePopup::OpeningKey},
                                   {"Community", TypeLink::DiscordLink, false, LinkNoticePopup::NotOpenedKey},
                                   {"MoreGames", TypeLink::MoreGamesLink, false, LinkNoticePopup::NotOpenedKey}};
  ASSERT_NE(Open(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.browser ? " with a browser" : " without a browser"));
    const std::string url = LinkList::Instance().GetActualLink(c.link);
    ASSERT_FALSE(url.empty());
    // Set before the press, because the notice's message depends on how the launch went.
    game.Machine().set_launch_succeeds(c.browser);
    ASSERT_TRUE(Press(c.button));
    ASSERT_TRUE(game.RunUntil([this] { return game.Popup<LinkNoticePopup>() != nullptr; }, 60));
    LinkNoticePopup* notice = game.Popup<LinkNoticePopup>();
    EXPECT_EQ(notice->messageText->get_text(), Localizator::Translate(c.message));
    std::string address = notice->addressText->get_text();
    // The address is broken into lines to fit its box. Without the breaks it must equal the link
    // exactly: "abc\ndef" counts as "abcdef".
    std::erase(address, '\n');
    EXPECT_EQ(address, url);
    // The layout is measured after the opening has ended, when the popup has its final size and
    // place.
    game.Seconds(0.6);
    const auto faults = gametest::LayoutCheck::FaultsUnder(*notice->game_object());
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    ASSERT_TRUE(game.RunUntil([this] { return CloseLinkNotice(); }, 120));
    ASSERT_TRUE(game.RunUntil([this] { return game.Popup<LinkNoticePopup>() == nullptr; }, 120));
  }
  // An address is recorded for a failed launch too, so three presses leave three entries although
  // only the first found a browser.
  EXPECT_EQ(game.OpenedUrls().size(), cases.size());
}

class SignedOutSettingsTest : public SettingsPopupTest {
 protected:
  // Handed to the base constructor, because the game is started there; setting the config in this
  // body would come too late.
  SignedOutSettingsTest() : SettingsPopupTest(true) {}
};

TEST_F(SignedOutSettingsTest, TheAchievementsAndSavesButtonsDoNothing) {
  ASSERT_FALSE(SocialServicesInitializer::IsAuthenticated());
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Press("Achievements"));
  ASSERT_TRUE(Press("Saves"));
  // Gives a selection screen time to appear, so that its absence below means something.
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
    // The language is global and a test leaves it at the last one it tried; without this the next
    // test would start in that language.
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
    // Lets the labels take up the new language and be laid out again before they are measured.
    game.Frames(2);
    const auto faults = gametest::LayoutCheck::FaultsUnder(*game.Popup<SettingsPopup>()->game_object());
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    // The name is made of the width and the language's index, such as settings-540-0.png. The
    // temporary string lives until the call returns, so the pointer from c_str() stays valid for
    // it.
    gametest::KeepShot(game.Screenshot(), ("settings-" + std::to_string(static_cast<int>(GetParam().x)) + "-" +
                                           std::to_string(Localizator::GetLangIndex(language)) + ".png")
                                              .c_str());
  }
}

// What the link buttons and the report's send button tell, read whole in each language on the screens players have:
// no browser opens and the mail app cannot take the report, so the address is shown and the report saved.
TEST_P(SettingsScreens, TheLinkNoticeAndTheSavedReportReadWholeInEachLanguage) {
  ASSERT_TRUE(game.StartGame());
  // Holds for the whole test: neither the link nor the report's mail finds a program to open it.
  game.Machine().set_launch_succeeds(false);
  // Takes a pointer to any popup type and treats null as not there yet, so one condition serves
  // the settings, the notice and the report.
  const auto standing = [this](auto* popup) { return popup && popup->IsAvailableForBackPressing(); };
  ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
  ASSERT_TRUE(game.RunUntil([&] { return standing(game.Popup<SettingsPopup>()); }));
  const std::string size = std::to_string(static_cast<int>(GetParam().x));
  // Each round has to end with the settings alone on top, as the next one begins by pressing
  // Community there.
  for (Language language : Localizator::Languages()) {
    const std::string lang = std::to_string(Localizator::GetLangIndex(language));
    SCOPED_TRACE(lang);
    Localizator::ChangeLanguage(language);
    game.Frames(2);
    ASSERT_TRUE(game.Click(game.InPopup<SettingsPopup>("Community")));
    ASSERT_TRUE(game.RunUntil([&] { return standing(game.Popup<LinkNoticePopup>()); }));
    LinkNoticePopup* notice = game.Popup<LinkNoticePopup>();
    EXPECT_EQ(notice->messageText->get_text(), Localizator::Translate(LinkNoticePopup::NotOpenedKey));
    auto faults = gametest::LayoutCheck::FaultsUnder(*notice->game_object());
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    gametest::KeepShot(game.Screenshot(), ("link-notice-" + size + "-" + lang + ".png").c_str());
    ASSERT_TRUE(game.Click(game.InPopup<LinkNoticePopup>("Ok")));
    // Two conditions, because the settings must answer again too before Report is pressed.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Popup<LinkNoticePopup>() && standing(game.Popup<SettingsPopup>()); }));

    ASSERT_TRUE(game.Click(game.InPopup<SettingsPopup>("Report")));
    ASSERT_TRUE(game.RunUntil([&] { return standing(game.Popup<ReportPopup>()); }));
    ASSERT_TRUE(game.Click(game.InPopup<ReportPopup>("Send")));
    ReportPopup* report = game.Popup<ReportPopup>();
    ASSERT_NE(report, nullptr);
    const std::filesystem::path folder = game.DataFolder() / ReportController::ReportsFolder;
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    // rfind(text, 0) == 0 asks whether the message begins with that text. The path and the address
    // that follow are checked separately below.
    std::string told = report->StatusText();
    // Saved because no mail app opened, or because a whole save makes the mail too long for one.
    EXPECT_TRUE(told.rfind(Localizator::Translate("reportSceneSavedNoMail"), 0) == 0 ||
                told.rfind(Localizator::Translate("reportSceneSavedAs"), 0) == 0)
        << told;
    // Comes before the searches: a path or address broken over two lines would not be found in one
    // piece.
    std::erase(told, '\n');
    // The folder may still hold reports from earlier languages, so it is enough that the message
    // names one of its files.
    bool named = false;
    for (const auto& saved : std::filesystem::directory_iterator(folder))
      named = named || told.find(saved.path().string()) != std::string::npos;
    EXPECT_TRUE(named) << "where the report was saved: " << told;
    EXPECT_NE(told.find(ReportController::DefaultSupportEmail), std::string::npos) << told;
    game.Frames(2);
    faults = gametest::LayoutCheck::FaultsUnder(*report->game_object());
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    gametest::KeepShot(game.Screenshot(), ("report-saved-" + size + "-" + lang + ".png").c_str());
    ASSERT_TRUE(game.Click(game.InPopup<ReportPopup>("Close")));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Popup<ReportPopup>() && standing(game.Popup<SettingsPopup>()); }));
  }
}

// The widths all differ, which the screenshots rely on: their names carry the width and not the
// height, so two sizes of equal width would overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Screens, SettingsScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
