// The planet-level popup: the bonus before and after the level taken, and its share part, reached only once the
// planet's card has been drawn.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "engine/services/Config.h"
#include "engine/ui/Text.h"
#include "kit/Localizator.h"
#include "kit/share/ShareManager.h"
#include "platform/ShareDialog.h"
#include "screens/hud/MergeScaleController.h"
#include "screens/popups/NewLevelPopup.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/MergeBarShown.h"

namespace {

using gametest::GameDriver;

// Gives each test a started game with the merge bar on screen, since the popup is reached by
// tapping that bar. TakeLevel brings the planet to its next level and opens the popup; the tests
// then work on the popup's buttons and texts.
class NewLevelPopupTest : public ::testing::Test {
 protected:
  NewLevelPopupTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    gametest::ShowMergeBar(game);
  }
  ~NewLevelPopupTest() override { engine::Log::set_echo(true); }

  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  // The player fills the bar and taps it.
  NewLevelPopup* TakeLevel() {
    // Merges are added while the reward counts as already taken, so the loop ends as soon as a new
    // one is waiting. If one is waiting from the start, nothing is added.
    PlanetLevelDataWrapper& level = *Planet().PlanetLevelData;
    while (level.IsRewardGotten()) level.AddMerge();
    // Lets the bar take up the new merges before it is clicked.
    game.Step();
    EXPECT_TRUE(game.Click(game.Find("MergeBar/Frame")));
    NewLevelPopup* popup = nullptr;
    // Waits for the popup to open and accept the back key. If the limit runs out the popup is
    // returned as it is, or null if none is open.
    game.RunUntil(
        [&] {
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
  // Without the scene's share manager no card is ever drawn.
  engine::Object::destroy(ShareManager::current()->game_object());
  // Runs the game once without the manager before the level is taken.
  game.Step();
  NewLevelPopup* popup = TakeLevel();
  ASSERT_NE(popup, nullptr);
  // A new planet is at level 1, so the first reward brings it to 2, and the bonus goes from 0 to 1
  // percent: one less than the level on both sides.
  EXPECT_EQ(popup->GetLevel(), 2);
  EXPECT_EQ(popup->textPercentBefore->get_text(), "+0%");
  EXPECT_EQ(popup->textPercentAfter->get_text(), "+1%");
  EXPECT_EQ(popup->textlevel->get_text(), "2 Level");
  EXPECT_NE(popup->textDescription->get_text().find("+1%"), std::string::npos);
  EXPECT_EQ(popup->planetNameText->get_text(), "Aquaria");
  EXPECT_TRUE(popup->planetImage->sprite.has_value());
  // This level is paid in coins, so the diamond picture has to be off.
  EXPECT_TRUE(popup->coinRewardObject->active_self());
  EXPECT_FALSE(popup->diamondRewardObject->active_self());
  EXPECT_FALSE(popup->IsShareButtonShown()) << "no card was ever drawn";
  gametest::KeepShot(game.Screenshot(), "new-level.png");
  ASSERT_TRUE(ClickIn("Ok"));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<NewLevelPopup>(), nullptr);
}

// Follows the whole share path: level-up page, share page, share sheet, reward popup, and back to
// the level-up page, where the share button is gone.
TEST_F(NewLevelPopupTest, TheShareButtonComesWithTheCardAndTheSharePageSharesTheLevel) {
  engine::Config::instance().load_text(R"({"ShareScript": ""})", "test settings");
  NewLevelPopup* popup = TakeLevel();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return popup->IsShareButtonShown(); }, 10)) << "the card is drawn a frame later";
  // Kept for the checks below: both the small preview and the big one on the share page must show
  // this same card.
  const std::optional<engine::Sprite> card = ShareManager::GetActualSprite();
  ASSERT_TRUE(card);
  EXPECT_EQ(ShareManager::current()->nameCreature->get_text(), "Aquaria");
  EXPECT_EQ(popup->share.shareImagePreview->sprite->texture.path(), card->texture.path());
  gametest::KeepShot(game.Screenshot(), "new-level-share-button.png");

  ASSERT_TRUE(ClickIn("MainPart/Share"));
  // Half way through the fade the part value lies between 0, the level-up page, and 1, the share
  // page. Ok stays locked there, so a tap during the change cannot confirm.
  game.Seconds(ShareCardPart::FadeSeconds / 2);
  EXPECT_GT(popup->GetPart(), 0.f);
  EXPECT_LT(popup->GetPart(), ShareCardPart::OkLockedUpTo);
  EXPECT_FALSE(popup->share.okButton->interactable) << "in the middle of the cross-fade";
  // One more full fade makes one and a half in total, so the value has to stop at exactly 1
  // instead of running past it.
  game.Seconds(ShareCardPart::FadeSeconds);
  EXPECT_FLOAT_EQ(popup->GetPart(), 1.f);
  EXPECT_TRUE(popup->share.okButton->interactable);
  // The page that faded out is switched off, not merely transparent, so its buttons cannot be hit.
  EXPECT_FALSE(popup->share.mainPart->game_object()->active_self());
  EXPECT_EQ(popup->share.shareImageBigPreview->sprite->texture.path(), card->texture.path());
  EXPECT_TRUE(popup->coinRewardObjectConfirm->active_self());
  gametest::KeepShot(game.Screenshot(), "new-level-share.png");

  ASSERT_TRUE(ClickIn("SharePart/ConfirmShare"));
  game.Frames(2);
  ASSERT_TRUE(platform::ShareDialog::IsOpen());
  auto* subject = game.Find("ShareSheet/Panel/Subject")->get_component<engine::Text>();
  EXPECT_EQ(subject->get_text(), Localizator::Translate("planet_level_share_title"));
  std::string message = game.Find("ShareSheet/Panel/Text")->get_component<engine::Text>()->get_text();
  // A line break may fall inside a link or the phrase searched for, so the breaks are removed
  // before the searches.
  std::erase(message, '\n');  // the sheet breaks long lines
  EXPECT_NE(message.find("level 2"), std::string::npos) << message;
  const LinkList& links = LinkList::Instance();
  // The message carries the links of both stores, whatever platform it is sent from.
  EXPECT_NE(message.find(links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay)), std::string::npos);
  EXPECT_NE(message.find(links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore)), std::string::npos);
  // Read before the sheet's Share button is clicked, so the check after the reward can expect
  // exactly one more share.
  const int before = PlayerData::DataStatistic->GetData().ValueOfAmountSharing;
  ASSERT_TRUE(game.Click(game.Find("ShareSheet/Panel/Share")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<TakeDiamondGoodsPopup>() != nullptr; }, 120)) << "the reward";
  game.Seconds(0.6);
  // The reward popup lies over the level popup and has to be accepted first; the second after it
  // leaves time for the fade back to the level-up page.
  ASSERT_TRUE(game.Click(game.InPopup<TakeDiamondGoodsPopup>("Yes")));
  game.Seconds(1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfAmountSharing, before + 1);
  EXPECT_FLOAT_EQ(popup->GetPart(), 0.f) << "back to the level-up page";
  // The mirror of the earlier check: after the way back it is the share page that is switched off.
  EXPECT_FALSE(popup->share.sharePart->game_object()->active_self());
  EXPECT_FALSE(popup->IsShareButtonShown()) << "one share a card";
  ASSERT_TRUE(ClickIn("Ok"));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<NewLevelPopup>(), nullptr);
}

}  // namespace
