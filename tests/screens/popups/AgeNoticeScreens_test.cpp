// The notices that tell a player how to go on: the locked space map says when it opens, and a full age says what to
// do and what an age is; read whole in each language on the screens players have.
#include <gtest/gtest.h>

#include <string>

#include "board/NoRoomData.h"
#include "kit/Localizator.h"
#include "kit/popups/NoRoomPopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/SpaceLockedPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;
using gametest::LayoutCheck;

// The parameter is the window size in pixels, so the whole test runs once for each screen in the
// list at the end.
class AgeNoticeScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  // The driver is built with the size already set. The game itself is started in the test body,
  // where a failure can end the test at once.
  AgeNoticeScreens()
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
  }
  // The test leaves the last language of the table chosen, so English is put back for the tests
  // that follow.
  ~AgeNoticeScreens() override {
    Localizator::ChangeLanguage(Language::English);
    engine::Log::set_echo(true);
  }
  template <class P>
  P* Standing() {
    // The popup is looked up again at every check, since it may not exist yet when the wait
    // begins. If it never comes, the result is null and the caller's assertion fails.
    game.RunUntil([this] { return game.Popup<P>() && game.Popup<P>()->IsAvailableForBackPressing(); }, 120);
    return game.Popup<P>();
  }
  void ExpectReadable(const engine::GameObject& root) {
    const auto faults = LayoutCheck::FaultsUnder(root);
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Report(faults);
  }
  // Width and language index make each name unique: "age-full" at 540 pixels with index 0 becomes
  // "age-full-540-0.png".
  std::string Shot(const char* what, Language language) const {
    return std::string(what) + "-" + std::to_string(static_cast<int>(GetParam().x)) + "-" +
           std::to_string(Localizator::GetLangIndex(language)) + ".png";
  }
  // A missing object reads as an empty text, so the comparison fails with a message and nothing is
  // dereferenced.
  static std::string TextOf(engine::GameObject* object) {
    return object ? object->get_component<engine::Text>()->get_text() : "";
  }

  GameDriver game;
};

TEST_P(AgeNoticeScreens, TheLockedMapAndTheFullAgeSayWhatToDo) {
  ASSERT_TRUE(game.StartGame());
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);

    PopupSystem::Instance()->OpenPopup<SpaceLockedPopup>();
    SpaceLockedPopup* locked = Standing<SpaceLockedPopup>();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(TextOf(game.InPopup<SpaceLockedPopup>("Text")), Localizator::Translate("spaceLocked"));
    ExpectReadable(*locked->game_object());
    gametest::KeepShot(game.Screenshot(), Shot("space-locked", language).c_str());
    ASSERT_TRUE(game.Click(game.InPopup<SpaceLockedPopup>("Ok")));
    // The popup must be gone before the next one opens, or the readability check and the picture
    // would catch both.
    ASSERT_TRUE(game.RunUntil([this] { return game.Popup<SpaceLockedPopup>() == nullptr; }, 120));

    // The first creature of the second age, whose age is full.
    NoRoomPopup::Open(NoRoomData(6));
    NoRoomPopup* full = Standing<NoRoomPopup>();
    ASSERT_NE(full, nullptr);
    const std::string told = full->descriptionText->get_text();
    // The text must contain the actual capacity, and the placeholder {0} must be gone; a
    // translation that lost its placeholder fails the first check.
    EXPECT_NE(told.find(std::to_string(NoRoomPopup::Capacity)), std::string::npos) << told;
    EXPECT_EQ(told.find("{0}"), std::string::npos) << told;
    ExpectReadable(*full->game_object());
    gametest::KeepShot(game.Screenshot(), Shot("age-full", language).c_str());
    ASSERT_TRUE(game.Click(game.InPopup<NoRoomPopup>("Ok")));
    ASSERT_TRUE(game.RunUntil([this] { return game.Popup<NoRoomPopup>() == nullptr; }, 120));
  }
}

// Three sizes of nearly the same 9:16 shape: rounding to whole pixels places texts a little
// differently on each.
INSTANTIATE_TEST_SUITE_P(Screens, AgeNoticeScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
