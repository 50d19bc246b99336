/*
 * Clicks through two notices: the forced update, which stays open whatever the player presses, and
 * the missing-internet notice, which its Ok closes. StartOutdated() sets up an old build and runs
 * the game up to the open update popup; the tests then click and compare the opened addresses with
 * LinkList. The internet test starts the game normally and opens its popup itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/links/LinkList.h"
#include "engine/services/Config.h"
#include "engine/services/RemoteSettings.h"
#include "kit/popups/MustUpdatePopup.h"
#include "kit/popups/NoInternetPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Played headless and in a window: a mouse click at the button's place on screen.
class UpdateAndNoInternetClicks : public ::testing::TestWithParam<GameDriver::Mode> {
 protected:
  UpdateAndNoInternetClicks() : game(GameDriver::Options{GetParam()}) { engine::Log::set_echo(false); }
  ~UpdateAndNoInternetClicks() override { engine::Log::set_echo(true); }

  // Starts a build older than the remote settings ask for and plays till the forced update is open and answers.
  MustUpdatePopup* StartOutdated() {
    // Both versions are in place before boot, so the start already sees 1.0.0 against the wanted
    // 1.2.0.
    engine::Config::instance().load_text(R"({"appVersion":"1.0.0"})");
    engine::RemoteSettings::instance().apply(R"({"androidVersionUpdate":"1.2.0"})");
    game.App().boot(FirstSceneName());
    game.RunUntil(
        [this] {
          // Looked up anew on each check, since the popup does not exist when the wait begins.
          MustUpdatePopup* popup = game.Popup<MustUpdatePopup>();
          return popup && popup->IsAvailableForBackPressing();
        },
        1200);
    return game.Popup<MustUpdatePopup>();
  }

  GameDriver game;
};

TEST_P(UpdateAndNoInternetClicks, EveryClickOnUpdateOpensTheStorePageAndThePopupStays) {
  MustUpdatePopup* popup = StartOutdated();
  ASSERT_NE(popup, nullptr) << "an outdated build opens the forced update";
  const std::string store = LinkList::Instance().GetActualLink(TypeLink::MarketGameLink);
  ASSERT_TRUE(engine::Platform::is_openable_url(store));
  // The count grows with the presses: one address after the first, three after the last, so a
  // press that opened nothing or opened twice fails at once.
  for (int press = 1; press <= 3; ++press) {
    ASSERT_TRUE(game.Click(game.InPopup<MustUpdatePopup>("Update")));
    game.Seconds(1);
    EXPECT_EQ(game.OpenedUrls().size(), static_cast<std::size_t>(press));
    EXPECT_EQ(game.Popup<MustUpdatePopup>(), popup) << "the popup never closes";
  }
  // Each also holds for an empty list; the counts checked in the loop are what make it say
  // something here.
  EXPECT_THAT(game.OpenedUrls(), Each(store));
  EXPECT_EQ(engine::SceneManager::active_scene_name(), GameSceneNames::Loading) << "the game never loads";
  // The back key offers no way round it either.
  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(1);
  EXPECT_EQ(game.Popup<MustUpdatePopup>(), popup);
}

TEST_P(UpdateAndNoInternetClicks, WithoutAStoreLinkTheUpdateButtonOpensNothingAndSaysSo) {
  MustUpdatePopup* popup = StartOutdated();
  ASSERT_NE(popup, nullptr);
  // Emptied only once the popup is open, so the missing link is first met by the press itself.
  LinkList::Instance().Links.clear();
  gametest::LogLines lines;
  ASSERT_TRUE(game.Click(game.InPopup<MustUpdatePopup>("Update")));
  EXPECT_TRUE(game.OpenedUrls().empty());
  // ElementsAre with one matcher asks for exactly one such line, so a second refusal would fail
  // too.
  EXPECT_THAT(lines.with("refused to open"), ElementsAre(HasSubstr("0 characters")));
  EXPECT_EQ(game.Popup<MustUpdatePopup>(), popup);
}

TEST_P(UpdateAndNoInternetClicks, AClickOnOkClosesTheNoInternetNotice) {
  ASSERT_TRUE(game.StartGame());
  // Opened straight through PopupSystem, so the test does not depend on how the game finds out
  // that the connection is gone.
  auto* notice = PopupSystem::Instance()->OpenPopup<NoInternetPopup>();
  ASSERT_NE(notice, nullptr);
  game.RunUntil([notice] { return notice->IsAvailableForBackPressing(); }, 120);
  engine::GameObject* ok = game.InPopup<NoInternetPopup>("Ok");
  ASSERT_NE(ok, nullptr);
  const engine::Vector2 at = GameDriver::CentreOf(*ok);
  game.ClickAt(at);
  game.Seconds(1);
  EXPECT_EQ(game.Popup<NoInternetPopup>(), nullptr);
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, UpdateAndNoInternetClicks,
                         ::testing::Values(GameDriver::Mode::Headless, GameDriver::Mode::Window), [](const auto& info) {
                           return info.param == GameDriver::Mode::Headless ? "Headless" : "Window";
                         });

}  // namespace
