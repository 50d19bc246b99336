// Share cards and the share reward: the card drawn a frame after it is asked for, its edges made opaque, and the
// sheet's answer paying a minute of income when it is a share (or came late) and nothing when it came quickly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/store/StoreItems.h"
#include "engine/services/Config.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"
#include "kit/share/ShareManager.h"
#include "platform/ShareDialog.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "screens/popups/NewLevelPopup.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"
#include "screens/share/CreatureShareCard.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Runs the real game under GameDriver and gathers in cards each card announced by the static
// ShareTexturePreparedEvent. A test asks for a card or a share, lets frames or seconds pass, then
// compares the cards, the open popups and the coins with what it noted before.
class ShareManagerTest : public ::testing::Test {
 protected:
  ShareManagerTest() {
    engine::Log::set_echo(false);
    // EXPECT is used because the fatal ASSERT macros return from a void function and so do not
    // compile in a constructor; a failed start is reported and the test body still runs.
    EXPECT_TRUE(game.StartGame());
    // Creatures that earn, so a minute of income is something, opened quietly.
    PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
    // The loop starts at the number already opened, so no creature is added twice. The ids stay
    // below 6, so id / 6 gives region 0 throughout.
    for (int id = progress.GetNumberOpenedCreatures(); id < 6; ++id) progress.AddNewCreatureInRegion(id / 6, id);
    // The three are set apart along x, at 0, 0.3 and 0.6.
    for (int i = 0; i < 3; ++i)
      GameController::Instance()->CreateCat(4, {0.3f * static_cast<float>(i), 0, 0}, false, -1);
    // The rate is worked out again after the creatures are added, because MinuteOfIncome reads it
    // and the tests need a reward above zero.
    PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
    // The listener is registered under this fixture's address, which is the key the destructor
    // uses to take it away again.
    ShareManager::ShareTexturePreparedEvent.add(this, [this](const engine::Sprite& card) { cards.push_back(card); });
  }
  ~ShareManagerTest() override {
    // The event is static and outlives the fixture, and the lambda holds this; left in place, the
    // next card drawn would be pushed into a destroyed vector.
    ShareManager::ShareTexturePreparedEvent.remove_all_of(this);
    engine::Log::set_echo(true);
  }

  // Outcomes are a word and its delay in seconds, separated by commas, one for each share in turn.
  // The text is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
  static void Script(const std::string& outcomes) {
    engine::Config::instance().load_text(R"({"ShareScript": ")" + outcomes + R"("})", "test settings");
  }
  static double Coins() { return PlayerData::DataResources->Coins(); }
  // Uses the rate of the moment it is called, so tests that compare a payment take it before the
  // share.
  static double MinuteOfIncome() {
    return static_cast<double>(PlayerData::DataResources->CoinsPerSecond()) * ShareManager::RewardSecondsOfIncome;
  }
  // Waits for one card more than there were, so it also works when earlier cards exist. The ASSERT
  // leaves only this helper: the failure is recorded, but the calling test carries on.
  void DrawCreatureCard(int id) {
    const std::size_t before = cards.size();
    CreatureShareCard::Create(id);
    game.RunUntil([&] { return cards.size() > before; }, 10);
    ASSERT_GT(cards.size(), before);
  }

  GameDriver game;
  // In the order drawn; its size also serves the tests as a count of the cards announced.
  std::vector<engine::Sprite> cards;
};

TEST(ShareCardPixels, OnlyColouredPixelsAboveTheFaintAlphaBecomeOpaque) {
  struct Case {
    engine::Rgba8 in;
    std::uint8_t alpha;
  };
  // Alpha 96 stays while 97 becomes 255, so the limit is strictly above 96. Black at alpha 200
  // keeps its 200 because it has no colour, yet a single step of blue in {0, 0, 1, 97} is colour
  // enough.
  const std::vector<Case> cases = {
      {{200, 40, 10, 96}, 96}, {{200, 40, 10, 97}, 255}, {{0, 0, 1, 97}, 255},  {{0, 0, 0, 200}, 200},
      {{0, 0, 0, 255}, 255},   {{255, 255, 255, 0}, 0},  {{9, 9, 9, 250}, 255},
  };
  // One row with a pixel for each case, so the case's index is also its x and all of them go
  // through a single call.
  engine::Image pixels(static_cast<int>(cases.size()), 1);
  for (std::size_t i = 0; i < cases.size(); ++i) pixels.set_pixel(static_cast<int>(i), 0, cases[i].in);
  ShareManager::MakeEdgesOpaque(pixels);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Rgba8 out = pixels.get_pixel(static_cast<int>(i), 0);
    EXPECT_EQ(out.a, cases[i].alpha);
    EXPECT_EQ(out.r, cases[i].in.r) << "the colour is kept";
  }
}

TEST_F(ShareManagerTest, ACardIsDrawnAFrameLaterWithTheArtOpaqueOnAClearGround) {
  ASSERT_NE(ShareManager::current(), nullptr);
  // Must be asked before Create, while the manager has no card to give.
  EXPECT_FALSE(ShareManager::GetActualSprite().has_value()) << "no card before the first";
  CreatureShareCard::Create(7);
  EXPECT_TRUE(cards.empty()) << "drawn in a later frame";
  game.Frames(3);
  ASSERT_EQ(cards.size(), 1u);
  const engine::Image* card = cards[0].texture.image();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->width(), ShareManager::CardSize);
  EXPECT_EQ(card->height(), ShareManager::CardSize);
  EXPECT_EQ(card->get_pixel(2, 2).a, 0) << "the corners stay clear";
  // Samples every fourth pixel: 45 rows from y 150 to 326 and 43 columns from x 170 to 338, 1935
  // points in all. Each comparison adds 0 or 1, and more than 200 opaque points are enough, so the
  // art need not fill the square.
  int opaque = 0;
  for (int y = 150; y < 330; y += 4)
    for (int x = 170; x < 340; x += 4) opaque += card->get_pixel(x, y).a == 255;
  EXPECT_GT(opaque, 200) << "the creature's art fills the middle";
  EXPECT_EQ(cards[0].pivot.x, 0.f);
  EXPECT_EQ(cards[0].pivot.y, 0.f);
  // The manager keeps the very card it announced, so a later share can send it.
  EXPECT_EQ(ShareManager::GetActualSprite()->texture, cards[0].texture);
  EXPECT_FALSE(ShareManager::current()->shareCamera->game_object()->active_self()) << "the camera rests again";
  gametest::KeepShot(*card, "share-card-creature.png");
}

// Both requests are made before a frame passes, so the second overwrites the content that the
// first had set. Each request still gets its own card and its own event, which is why two equal
// pictures arrive.
TEST_F(ShareManagerTest, TwoCardsAskedForInOneFrameBothShowTheContentSetLast) {
  CreatureShareCard::Create(7);
  ShareManager::CreatePlanetLevelCard(0, 3);
  game.Frames(3);
  ASSERT_EQ(cards.size(), 2u);
  // Planet index 0 has the key planet_name_1: the names count from one.
  EXPECT_EQ(ShareManager::current()->nameCreature->get_text(), Localizator::Translate("planet_name_1"));
  ASSERT_NE(cards[0].texture.image(), nullptr);
  ASSERT_NE(cards[1].texture.image(), nullptr);
  // The pointers are dereferenced, so the two pictures are compared by their content and not by
  // identity.
  EXPECT_EQ(*cards[0].texture.image(), *cards[1].texture.image()) << "both are the planet's card";
  gametest::KeepShot(*cards[1].texture.image(), "share-card-planet.png");
}

TEST_F(ShareManagerTest, TheSheetsAnswerPaysAMinuteOfIncomeWhenItIsAShareOrCameLate) {
  struct Case {
    const char* script;
    double seconds;
    bool pays;
  };
  // The answers at 3 and 4 seconds stand on either side of the limit for a late answer, while a
  // share pays even after 0.5. Each wait is 0.2 s longer than its answer, so the sheet has closed
  // by the time it is checked.
  const std::vector<Case> cases = {
      {"cancelled 3", 3.2, false}, {"cancelled 4", 4.2, true}, {"shared 0.5", 0.7, true},
      {"failed 0.2", 0.4, false},  {"failed 5", 5.2, true},
  };
  // These shares bring no picture of their own, so a card has to be drawn first or nothing would
  // be shared.
  DrawCreatureCard(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Script(c.script);
    int called = 0;
    // Coins and reward are both read before the share, since income goes on while the sheet is
    // open.
    const double before = Coins();
    const double reward = MinuteOfIncome();
    ASSERT_GT(reward, 0);
    ShareManager::Share("", "message", [&] { ++called; });
    EXPECT_TRUE(platform::ShareDialog::IsOpen());
    game.Seconds(c.seconds);
    EXPECT_FALSE(platform::ShareDialog::IsOpen());
    auto* goods = game.Popup<TakeDiamondGoodsPopup>();
    EXPECT_EQ(goods != nullptr, c.pays);
    // The tolerance is 5 % of the reward plus the income of the wait and half a second more. For
    // the 5.2 s case that is 5.7 s of income, 9.5 % of a minute, so about 14.5 % in all: far too
    // little to mistake a paid minute for an unpaid one.
    EXPECT_NEAR(Coins() - before, c.pays ? reward : 0, reward * 0.05 + MinuteOfIncome() / 60 * (c.seconds + 0.5));
    EXPECT_EQ(called, 0) << "the callback waits for the goods window";
    // A paid case must close its window before the next one runs; otherwise the following failed
    // 0.2 case would still find a goods popup and fail.
    if (goods) {
      game.Seconds(0.6);
      ASSERT_TRUE(game.Click(game.InPopup<TakeDiamondGoodsPopup>("Yes")));
      game.Seconds(1);
      EXPECT_EQ(called, 1);
    }
  }
}

TEST_F(ShareManagerTest, ACallersPictureCallsBackOnceOnAShareAndNeverOnAQuickFailure) {
  engine::Texture picture = engine::Texture::from_image(engine::Image(64, 64, {200, 100, 50, 255}));
  // The first share takes the first outcome and the second share the second, both well before the
  // limit for a late answer.
  Script("shared 0.5, failed 0.5");
  int called = 0;
  const double before = Coins();
  // This overload sends the picture given to it, so unlike the other one it needs no card drawn
  // before.
  ShareManager::Share("", "message", picture, [&] { ++called; });
  game.Seconds(1);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(game.Popup<TakeDiamondGoodsPopup>(), nullptr) << "no reward for a caller's picture";
  ShareManager::Share("", "message", picture, [&] { ++called; });
  game.Seconds(1);
  EXPECT_EQ(called, 1) << "a failure within 3.5 s is silent";
  // Allows five seconds of ordinary income for the two seconds run; a paid minute would be twelve
  // times that.
  EXPECT_NEAR(Coins() - before, 0, MinuteOfIncome() / 60 * 5) << "no reward";
}

TEST_F(ShareManagerTest, WithoutTheSharePriceRowTheRewardIsPaidWithoutItsWindow) {
  // Works on a copy and puts it in place with SetCurrent once the row is gone.
  StoreItems without = StoreItems::Current();
  std::erase_if(without.All, [](const StoreItem& row) { return row.Name == ShareManager::SharePriceRow; });
  StoreItems::SetCurrent(without);
  // Begins to collect before the share, so the line about the absent row is caught.
  gametest::LogLines log;
  DrawCreatureCard(7);
  Script("shared 0.2");
  int called = 0;
  const double before = Coins();
  const double reward = MinuteOfIncome();
  ShareManager::Share("", "message", [&] { ++called; });
  game.Seconds(0.5);
  // The allowance is 5 % of the reward plus one second of income, which covers the half second
  // run.
  EXPECT_NEAR(Coins() - before, reward, reward * 0.05 + MinuteOfIncome() / 60);
  EXPECT_EQ(game.Popup<TakeDiamondGoodsPopup>(), nullptr);
  // There is no window to wait for here, so the callback comes without a click.
  EXPECT_EQ(called, 1) << "the share still counts";
  EXPECT_EQ(log.with("has no \"sharePrice\" row").size(), 1u);
}

TEST_F(ShareManagerTest, SharingBeforeAnyCardSharesNothing) {
  gametest::LogLines log;
  Script("shared 0");
  int called = 0;
  ShareManager::Share("", "message", [&] { ++called; });
  game.Frames(5);
  EXPECT_FALSE(platform::ShareDialog::IsOpen());
  EXPECT_EQ(called, 0);
  // With no delay in the script, a sheet that had opened could be closed again within five frames.
  // This line in the log is what tells a refused share from a finished one.
  EXPECT_EQ(log.with("nothing is shared before a card was drawn").size(), 1u);
}

TEST_F(ShareManagerTest, APlayerSharesANewCreaturesCardFromItsPopupAndIsPaidAMinuteOfIncome) {
  Script("");
  // The event is raised by hand, so the popup opens without a merge that makes creature 7.
  PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData->OpenedNewCreatureEvent.invoke(7);
  ASSERT_TRUE(game.RunUntil(
      [&] {
        // The popup is tested for null first because the condition is also run while it has not
        // opened yet. The share button is the last thing waited for, as the click below needs it
        // active.
        auto* popup = game.Popup<NewCreatureIsOpenedPopup>();
        return popup && popup->IsAvailableForBackPressing() && popup->shareButton->active_self();
      },
      240));
  gametest::KeepShot(game.Screenshot(), "new-creature-share-button.png");
  ASSERT_TRUE(game.Click(game.InPopup<NewCreatureIsOpenedPopup>("MainPart/Share")));
  game.Seconds(0.5);
  gametest::KeepShot(game.Screenshot(), "new-creature-share-page.png");
  ASSERT_TRUE(game.Click(game.InPopup<NewCreatureIsOpenedPopup>("SharePart/ConfirmShare")));
  game.Frames(2);
  ASSERT_TRUE(platform::ShareDialog::IsOpen());
  game.Seconds(0.5);
  gametest::KeepShot(game.Screenshot(), "share-sheet.png");
  // Read just before the click and compared just after it with no seconds run between, so the
  // tolerance needs no share for running income.
  const double before = Coins();
  const double reward = MinuteOfIncome();
  // The test answers the sheet itself by clicking its Share button.
  ASSERT_TRUE(game.Click(game.Find("ShareSheet/Panel/Share")));
  EXPECT_NEAR(Coins() - before, reward, reward * 0.05);
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<TakeDiamondGoodsPopup>() != nullptr; }, 120));
  game.Seconds(0.6);
  // The coin form: the planet's own coin stack, 200 by 200, under a minute of income.
  TakeDiamondGoodsPopup* goods = game.Popup<TakeDiamondGoodsPopup>();
  ASSERT_TRUE(goods->goodsImage->sprite);
  EXPECT_TRUE(goods->goodsImage->sprite->texture.path().ends_with("planet-0/CoinStack.png"))
      << goods->goodsImage->sprite->texture.path();
  EXPECT_EQ(goods->goodsImage->rect_transform()->size(), engine::Vector2(200, 200));
  EXPECT_EQ(goods->countText->get_text(),
            GameHelper::FormatPrice(static_cast<double>(PlayerData::DataResources->CoinsPerSecond()) * 60, true));
  gametest::KeepShot(game.Screenshot(), "goods-coins.png");
  ASSERT_TRUE(game.Click(game.InPopup<TakeDiamondGoodsPopup>("Yes")));
  game.Frames(3);
  // The window still exists three frames after the click, so the pointer taken earlier can be read
  // here. After the next second it is not used again.
  EXPECT_EQ(goods->countText->get_text(), "0 ") << "no count and no word in the coin form";
  game.Seconds(1);
  EXPECT_EQ(PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing, 1);
  // The popup is looked up afresh: it stayed open beneath the goods window and only its button is
  // gone.
  EXPECT_FALSE(game.Popup<NewCreatureIsOpenedPopup>()->shareButton->active_self()) << "one share a card";
}

TEST_F(ShareManagerTest, TheLevelPopupOffersThePlanetsCardAndAClosedCallerIsNeverCalled) {
  // Opens the popup directly with level 3, so no merges are needed to reach it.
  PopupSystem::Instance()->OpenPopup<NewLevelPopup>()->SetValues(3);
  ASSERT_TRUE(game.RunUntil(
      [&] {
        auto* popup = game.Popup<NewLevelPopup>();
        return popup && popup->IsAvailableForBackPressing() && popup->IsShareButtonShown();
      },
      120));
  EXPECT_EQ(ShareManager::current()->nameCreature->get_text(), Localizator::Translate("planet_name_1"));
  gametest::KeepShot(game.Screenshot(), "new-level-share-button.png");
  ASSERT_TRUE(game.Click(game.InPopup<NewLevelPopup>("Ok")));
  // Time for the popup to close, so the lookup below finds none and the next one opened is surely
  // a new one.
  game.Seconds(1.5);
  ASSERT_EQ(game.Popup<NewLevelPopup>(), nullptr);
  // A popup gone before its card is drawn never hears of it.
  const std::size_t drawn = cards.size();
  // Opened, filled and destroyed with no frame between, so its request for a card is still waiting
  // when the popup is gone.
  NewLevelPopup* gone = PopupSystem::Instance()->OpenPopup<NewLevelPopup>();
  gone->SetValues(4);
  engine::Object::destroy(gone->game_object());
  game.Frames(3);
  // The card is drawn all the same; only the popup's interest in it ended.
  EXPECT_EQ(cards.size(), drawn + 1);
  // A listener left behind by the popup would make this 2 and would be called on a destroyed
  // object.
  EXPECT_EQ(ShareManager::ShareTexturePreparedEvent.count(), 1u) << "only this test's listener is left";
}

}  // namespace
