/*
 * Measures contrast and colour in screenshots of the running game instead of inspecting the
 * objects' settings. The fixture starts a game for each test, which opens enough creatures to
 * reach the state it needs, brings up the text or popup and takes a shot. Text is judged by
 * counting dark and light pixels inside its screen rectangle, and both counts must pass a minimum.
 * Screen rectangles count y from the bottom while image rows count from the top, so pixel reads
 * flip y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/MoneyObjectsPool.h"
#include "core/PlayerData.h"
#include "economy/UpgradeShopPopup.h"
#include "engine/render/Image.h"
#include "engine/scene2d/TextMesh.h"
#include "engine/services/Config.h"
#include "screens/GuiController.h"
#include "services/ads/AdsWarningPopup.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

// Texts and choices read at a glance, judged from the drawn frame: a light text on a light ground has a dark rim,
// and the video question's two answers differ in colour.
namespace {

using gametest::GameDriver;

// `yUp` counts from the bottom: in a shot 960 high, 0 reads image row 959. The weights add up to
// 1, so the result stays on the scale of the colour channels. Nothing is clamped here; callers
// must pass a point inside the shot.
float Luminance(const engine::Image& shot, int x, int yUp) {
  const engine::Color c = shot.get_color(x, shot.height() - 1 - yUp);
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}
// Pixels of a screen rect darker than `below` and lighter than `above`.
struct Inks {
  int dark = 0, light = 0;
};
// The rectangle is clipped to the shot, so one lying wholly outside gives zero for both counts.
// With limits of 0.35 and 0.9, a pixel of 0.5 counts as neither, which keeps mid-tones of the
// ground out of both.
Inks InksIn(const engine::Image& shot, const engine::Rect& r, float below, float above) {
  Inks inks;
  for (int y = std::max(0, int(r.y)); y < std::min(shot.height(), int(r.y_max())); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(shot.width(), int(r.x_max())); ++x) {
      const float l = Luminance(shot, x, y);
      inks.dark += l < below;
      inks.light += l > above;
    }
  return inks;
}

class Readability : public ::testing::Test {
 protected:
  Readability() {
    engine::Log::set_echo(false);
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(game.StartGame());
  }
  ~Readability() override {
    // The config is shared by the whole process, so settings loaded by one test must not reach the
    // next.
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }
  GameDriver game;
};

TEST_F(Readability, ACreaturesCoinTextHasADarkRimOnThePaleSand) {
  // A planet's first creature alone earns nothing by taps.
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 3; ++id) progress.AddNewCreatureInRegion(0, id);
  Cat* cat = gametest::Place({{0, 0.5f, 0.3f}}).front();
  ASSERT_NE(cat, nullptr);
  game.Frames(2);
  game.ClickAt(gametest::OnScreen(*cat->transform()));
  // The first shown "+N" of the tap.
  engine::TextMesh* coin = nullptr;
  // Checked again as the game runs, until a text qualifies or the limit of 180 is reached. The
  // alpha bound passes over faded texts, whose white would blend with the ground and miss the
  // light limit. If several qualify at once, the last one found is kept.
  ASSERT_TRUE(game.RunUntil(
      [&] {
        MoneyObjectsPool* pool = MoneyObjectsPool::Current();
        if (!pool) return false;
        engine::GameObject& coins = pool->moneyParent ? *pool->moneyParent->game_object() : *pool->game_object();
        for (engine::TextMesh* text : coins.get_components_in_children<engine::TextMesh>())
          if (text->is_active_and_enabled() && text->text().starts_with("+") && text->alpha() > 0.9f) coin = text;
        return coin != nullptr;
      },
      180));
  // The bounds are in world units, so two opposite corners are converted to get the screen
  // rectangle. No frame is run between this and the screenshot, so the rectangle still fits the
  // text in the picture.
  engine::Rect bounds;
  ASSERT_TRUE(coin->world_bounds(bounds));
  const engine::Vector2 low = gametest::ScreenAt({bounds.x, bounds.y, 0});
  const engine::Vector2 high = gametest::ScreenAt({bounds.x_max(), bounds.y_max(), 0});
  const engine::Image shot = game.Screenshot();
  gametest::KeepShot(shot, "coin-text.png");
  const Inks inks = InksIn(shot, {low.x, low.y, high.x - low.x, high.y - low.y}, 0.35f, 0.9f);
  EXPECT_GT(inks.light, 20) << "the white figures";
  EXPECT_GT(inks.dark, 20) << "their dark rim";
}

TEST_F(Readability, TheDoubleCoinsWordsHaveARimAndTheVideoQuestionsCancelIsRed) {
  engine::Config::instance().load_text(R"({"AdsScript": "close"})", "test settings");
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  // Six ids to a region: 0 to 5 fall in region 0, and id 6 is the first of region 1.
  for (int id = progress.GetNumberOpenedCreatures(); id < 7; ++id) progress.AddNewCreatureInRegion(id / 6, id);
  PlayerData::DataStatistic->SetCountChangeRegions(1);
  GuiController::Instance()->Refresh(false);
  game.Step();
  ASSERT_TRUE(game.Click(game.Find("MainMenuButtons/Upgrades")));
  game.Seconds(0.8);
  engine::GameObject* words = game.InPopup<UpgradeShopPopup>("DoubleCoins/Text");
  ASSERT_NE(words, nullptr);
  engine::Image shot = game.Screenshot();
  gametest::KeepShot(shot, "double-coins-words.png");
  // White words on the yellow button, with a dark rim round them.
  const Inks inks = InksIn(shot, GameDriver::ScreenRect(*words), 0.45f, 0.95f);
  EXPECT_GT(inks.light, 40);
  EXPECT_GT(inks.dark, 40);

  ASSERT_TRUE(game.Click(game.InPopup<UpgradeShopPopup>("DoubleCoins")));
  game.Seconds(0.8);
  ASSERT_NE(game.Popup<AdsWarningPopup>(), nullptr);
  // `colourOf` captures `shot` by reference, so the new picture has to be taken before it is
  // called.
  shot = game.Screenshot();
  gametest::KeepShot(shot, "video-question.png");
  // Left of each label, on the button's own colour.
  auto colourOf = [&](const char* name) {
    // For a label 200 wide this samples 24 pixels in from its left edge, at half its height.
    const engine::Rect r = GameDriver::ScreenRect(*game.InPopup<AdsWarningPopup>(name));
    return shot.get_color(int(r.x + r.width * 0.12f), shot.height() - 1 - int(r.y + r.height / 2));
  };
  const engine::Color watch = colourOf("Watch"), cancel = colourOf("Cancel");
  // The margin of 0.15 makes a grey or white pixel, whose channels are equal, fail either check.
  EXPECT_GT(watch.g, watch.r + 0.15f) << "Watch is green";
  EXPECT_GT(cancel.r, cancel.g + 0.15f) << "Cancel is red";
}

}  // namespace
