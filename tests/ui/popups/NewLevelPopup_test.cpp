// The planet-level popup: the bonus before and after the level taken, and its share part, reached only once the
// planet's card has been drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/MergeBarShown.h"
#include "ui/ShareCards.h"
#include "ui/art/ArtList.h"
#include "ui/hud/MergeScaleController.h"
#include "ui/popups/NewLevelPopup.h"

namespace {

using gametest::GameDriver;

// Runs the popup in a started game with the merge bar on screen, since TakeLevel opens it by
// tapping that bar. Tests that look at sharing set their ShareCards hooks before calling
// TakeLevel, because the card is asked for as the popup opens.
class NewLevelPopupTest : public ::testing::Test {
 protected:
  NewLevelPopupTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    gametest::ShowMergeBar(game);
  }
  // The hooks are shared by the whole program and may hold references to a test's local variables,
  // so they are emptied before another test runs.
  ~NewLevelPopupTest() override {
    ShareCards::Set({});
    engine::Log::set_echo(true);
  }

  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  // The player fills the bar and taps it.
  NewLevelPopup* TakeLevel() {
    // Merges are added until the level has a reward not yet taken. If one is already waiting, the
    // loop adds nothing.
    PlanetLevelDataWrapper& level = *Planet().PlanetLevelData;
    while (level.IsRewardGotten()) level.AddMerge();
    // Gives the bar a frame to react to the merges before it is tapped.
    game.Step();
    EXPECT_TRUE(game.Click(game.Find("MergeBar/Frame")));
    NewLevelPopup* popup = nullptr;
    game.RunUntil(
        [&] {
          // Assigned on each poll, so the result is null if no popup is open at the last one. If
          // the popup is open but not yet ready when the wait runs out, it is still returned.
          popup = game.Popup<NewLevelPopup>();
          return popup && popup->IsAvailableForBackPressing();
        },
        120);
    return popup;
  }
  bool ClickIn(const char* path) { return game.Click(game.InPopup<NewLevelPopup>(path)); }

  GameDriver game;
};

TEST_F(NewLevelPopupTest, TheFirstLevelUpShowsNoBonusBeforeAndOnePercentAfterAndWithoutACardNoShare) {
  ShareCards::Set({});  // no share manager: no card is ever drawn
  NewLevelPopup* popup = TakeLevel();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetLevel(), 2);
  // The bonus shown is one percent for each level above the first: level 1 gives +0% and the level
  // 2 just taken gives +1%.
  EXPECT_EQ(popup->textPercentBefore->get_text(), "+0%");
  EXPECT_EQ(popup->textPercentAfter->get_text(), "+1%");
  EXPECT_EQ(popup->textlevel->get_text(), "2 Level");
  EXPECT_NE(popup->textDescription->get_text().find("+1%"), std::string::npos);
  EXPECT_EQ(popup->planetNameText->get_text(), "Aquaria");
  EXPECT_TRUE(popup->planetImage->sprite.has_value());
  EXPECT_TRUE(popup->coinRewardObject->active_self());
  EXPECT_FALSE(popup->diamondRewardObject->active_self());
  EXPECT_FALSE(popup->IsShareButtonShown()) << "no card was ever drawn";
  gametest::KeepShot(game.Screenshot(), "new-level.png");
  ASSERT_TRUE(ClickIn("Ok"));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<NewLevelPopup>(), nullptr);
}

TEST_F(NewLevelPopupTest, TheShareButtonComesWithTheCardAndTheSharePartSharesTheLevel) {
  // Keeps the popup's callback, so the test decides when the card is ready and can look at the
  // popup before and after that moment.
  std::function<void(const engine::Sprite&)> ready;
  int asked = 0;
  std::string title, message;
  std::function<void()> shared;
  // GetActualSprite answers with nothing, so no earlier card is at hand and the popup has to wait
  // for the callback.
  ShareCards::Set({.CreatePlanetLevelCard =
                       [&](int idPlanet, int level, std::function<void(const engine::Sprite&)> whenReady) {
                         ++asked;
                         EXPECT_EQ(idPlanet, 0);
                         EXPECT_EQ(level, 2);
                         ready = std::move(whenReady);
                       },
                   .GetActualSprite = [] { return std::optional<engine::Sprite>(); },
                   .Share =
                       [&](const std::string& t, const std::string& m, std::function<void()> done) {
                         title = t;
                         message = m;
                         shared = std::move(done);
                       }});
  NewLevelPopup* popup = TakeLevel();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(popup->IsShareButtonShown()) << "the card is still being drawn";
  ASSERT_TRUE(ready);
  // Any sprite can serve as the card. A planet picture is used because its texture path can be
  // compared with the previews.
  const engine::Sprite card = *ArtList::GetSprite("planets/planet_0");
  ready(card);
  EXPECT_TRUE(popup->IsShareButtonShown());
  EXPECT_EQ(popup->smallSharePreview->sprite->texture.path(), card.texture.path());

  ASSERT_TRUE(ClickIn("Share"));
  // Half of the fade puts the part strictly between 0 and the value from which Ok can be used, so
  // the button must still be off.
  game.Seconds(NewLevelPopup::CrossFadeSeconds / 2);
  EXPECT_GT(popup->GetPart(), 0.f);
  EXPECT_LT(popup->GetPart(), NewLevelPopup::OkUsableFrom);
  EXPECT_FALSE(popup->okButton->interactable) << "in the middle of the cross-fade";
  // Another full fade on top of the half brings the total to 1.5 times its length, so the part has
  // settled at exactly 1.
  game.Seconds(NewLevelPopup::CrossFadeSeconds);
  EXPECT_FLOAT_EQ(popup->GetPart(), 1.f);
  EXPECT_TRUE(popup->okButton->interactable);
  EXPECT_FALSE(popup->levelUpContainer->game_object()->active_self());
  EXPECT_EQ(popup->bigSharePreview->sprite->texture.path(), card.texture.path());
  gametest::KeepShot(game.Screenshot(), "new-level-share.png");

  ASSERT_TRUE(ClickIn("ConfirmShare"));
  EXPECT_EQ(title, "planet_level_share_title");
  const LinkList& links = LinkList::Instance();
  EXPECT_NE(message.find("level 2"), std::string::npos) << message;
  EXPECT_NE(message.find(links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay)), std::string::npos);
  EXPECT_NE(message.find(links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore)), std::string::npos);
  ASSERT_TRUE(shared);
  // Read after the click on ConfirmShare and before the callback, so the increase by one belongs
  // to the finished share and not to the click.
  const int before = PlayerData::DataStatistic->GetData().ValueOfAmountSharing;
  shared();
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfAmountSharing, before + 1);
  // The finished share starts the fade back, and the extra 0.1 s takes the check past its end. The
  // share button stays hidden afterwards, although the card had been delivered.
  game.Seconds(NewLevelPopup::CrossFadeSeconds + 0.1);
  EXPECT_FLOAT_EQ(popup->GetPart(), 0.f) << "back to the level-up part";
  EXPECT_FALSE(popup->shareIntoContainer->game_object()->active_self());
  EXPECT_FALSE(popup->IsShareButtonShown());
  ASSERT_TRUE(ClickIn("Ok"));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<NewLevelPopup>(), nullptr);
}

}  // namespace
