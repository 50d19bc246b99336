// An event world covers the top bar with its settings button: its HUD has a gear of its own for sound and music.
#include <gtest/gtest.h>

#include <string>

#include "WorldBoardOnScreen.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "kit/popups/QuitPopup.h"
#include "kit/settings/SettingsController.h"
#include "support/KeepShot.h"

namespace {

using namespace worldboard;

// Looks the panel up by its path in the scene on each call and keeps no pointer, because the tests
// close and reopen it and a pointer held across that would go stale.
class WorldSettingsPanel : public WorldBoardTest {
 protected:
  engine::GameObject* Panel() { return game.Find("SettingsPanel"); }
  std::string StateOf(const char* row) {
    engine::GameObject* state = game.Find(std::string("SettingsPanel/Window/") + row + "/State");
    return state ? state->get_component<engine::Text>()->get_text() : "<none>";
  }
  // Compares textures with the panel's own ActiveSprite, so the check holds whatever art is
  // assigned. A missing panel, row or sprite also gives false, which is why the tests check
  // StateOf beside it.
  bool ShowsActive(const char* row) {
    engine::GameObject* button = game.Find(std::string("SettingsPanel/Window/") + row);
    auto* image = button ? button->get_component<engine::ui::Image>() : nullptr;
    auto* panel = Panel() ? Panel()->get_component<SettingsController>() : nullptr;
    return image && image->sprite && panel && panel->ActiveSprite &&
           image->sprite->texture == panel->ActiveSprite->texture;
  }
};

TEST_F(WorldSettingsPanel, TheGearOpensTheSwitchesWhichTurnSoundAndMusicOffAndOnAndTheCrossClosesThem) {
  OpenAsPlayer<Raptors>();
  EXPECT_EQ(game.Find("TopBar/Settings"), nullptr) << "the world covers the top bar";
  EXPECT_EQ(Panel(), nullptr);
  ASSERT_TRUE(game.Click(game.Find("SettingsButton")));
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(StateOf("Music"), "ON");
  EXPECT_EQ(StateOf("Sound"), "ON");
  EXPECT_TRUE(ShowsActive("Music"));
  gametest::KeepShot(game.Screenshot(), "world-settings-panel.png");

  ASSERT_TRUE(game.Click(game.Find("SettingsPanel/Window/Music")));
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::MusicVolume(), 0);
  EXPECT_EQ(StateOf("Music"), "OFF");
  EXPECT_FALSE(ShowsActive("Music"));
  ASSERT_TRUE(game.Click(game.Find("SettingsPanel/Window/Music")));
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::MusicVolume(), 0.3f) << "music comes back at its one level";

  ASSERT_TRUE(game.Click(game.Find("SettingsPanel/Window/Sound")));
  EXPECT_FLOAT_EQ(MusicAndSoundSettings::SoundVolume(), 0);
  // Turning sound off has to reach the 2D sources that already exist, not just the stored volume.
  for (const auto& source : SoundController::Current().Sources2D()) EXPECT_FLOAT_EQ(source->volume(), 0);
  EXPECT_EQ(StateOf("Sound"), "OFF");

  // The panel covers the board: an egg under it takes no tap.
  ASSERT_FALSE(Pool().GetAllEggs().empty());
  // The reference is taken after the check that the pool has eggs, since front() on an empty list
  // is undefined.
  Egg& egg = *Pool().GetAllEggs().front();
  EXPECT_NE(game.HitAt(ScreenAt(egg.transform()->position())), egg.game_object());
  ASSERT_TRUE(game.Click(game.Find("SettingsPanel/Window/Close")));
  EXPECT_EQ(Panel(), nullptr);
  // The first panel is gone by now, so the OFF read below can't be left over from it and must come
  // from the setting.
  ASSERT_TRUE(game.Click(game.Find("SettingsButton")));
  EXPECT_EQ(StateOf("Sound"), "OFF") << "shown as the stored setting is";
}

// The back key closes the topmost thing open: the panel, then the world (back to the space map), then the map
// (back to the board), and only then does it ask to quit.
TEST_F(WorldSettingsPanel, EscapeClosesThePanelTheWorldAndTheMapBeforeItAsksToQuit) {
  OpenAsPlayer<Raptors>();
  ASSERT_TRUE(game.Click(game.Find("SettingsButton")));
  ASSERT_NE(Panel(), nullptr);
  game.PressKey(engine::KeyCode::Escape);
  // Gives the panel time to close before its absence is checked.
  game.Seconds(0.5);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_TRUE(IsOpen()) << "the world stays under the closing panel";
  EXPECT_EQ(game.Popup<QuitPopup>(), nullptr) << "no question over the closing panel";

  game.PressKey(engine::KeyCode::Escape);
  // Waits for three things together: the world gone, the map open and the map no longer blocked.
  // Sending the next Escape before that would test a transition and not the open map.
  ASSERT_TRUE(game.RunUntil([] { return !IsOpen() && !Map().IsClosed() && !Map().IsBlocked(); }, 600))
      << "the world gives way to the map";
  // An invitation left open over the map could be the topmost thing and take the next Escape in
  // its place.
  DismissInvitations();
  EXPECT_EQ(game.Popup<QuitPopup>(), nullptr);

  game.PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(game.RunUntil([] { return Map().IsClosed(); }, 600)) << "the map gives way to the board";
  game.Seconds(0.5);
  EXPECT_EQ(game.Popup<QuitPopup>(), nullptr);

  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(0.5);
  ASSERT_NE(game.Popup<QuitPopup>(), nullptr) << "the next press asks, as on the board";
  ASSERT_TRUE(game.Click(game.InPopup<QuitPopup>("No")));
  game.Seconds(0.5);
  EXPECT_FALSE(game.QuitRequested());
  EXPECT_TRUE(Map().IsClosed());
}

}  // namespace
