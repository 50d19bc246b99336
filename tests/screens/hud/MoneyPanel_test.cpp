/*
 * Checks the top bar's money counters, the income's text and colour, the shop badge, the money box
 * notice and the icons that fly to a counter. The base fixture starts the game on a new player or
 * on a given save and finds the panel; one derived fixture hands it a save with a running booster,
 * another builds the flying icons. The animation tests advance the clock in steps and read
 * positions and alphas at known moments, so their waits add up and depend on each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/data/TimerObject.h"
#include "core/planets/PlanetsDB.h"
#include "core/save/SaveController.h"
#include "economy/TypeBooster.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/GameHelper.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"
#include "screens/hud/CoinsFromMoneyBoxInfo.h"
#include "screens/hud/MoneyInformationPanel.h"
#include "economy/RewardObjectsAnimation.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

class MoneyPanelTest : public ::testing::Test {
 protected:
  // The game started on a new player, or on that save.
  explicit MoneyPanelTest(const std::optional<SaveData>& save = std::nullopt) {
    engine::Log::set_echo(false);
    if (save) {
      EXPECT_TRUE(SaveController::SavePrefData("Data", *save));
    }
    EXPECT_TRUE(game.StartGame());
    engine::GameObject* bar = game.Find("TopBarCanvas/TopBar");
    // Stays null if the bar is missing; tests that use panel assert it first, because Coins and
    // Income read through it unchecked.
    panel = bar ? bar->get_component<MoneyInformationPanel>() : nullptr;
  }
  ~MoneyPanelTest() override { engine::Log::set_echo(true); }

  std::string Coins() const { return panel->nowCoinsInfoText->text; }
  std::string Income() const { return panel->coinsPerSecondInfoText->text; }

  GameDriver game;
  MoneyInformationPanel* panel = nullptr;
};

TEST_F(MoneyPanelTest, TheCountersFollowTheMoneysEventsOnly) {
  ASSERT_NE(panel, nullptr);
  PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
  const std::string before = Coins();
  money.AddMoney(5000, TypeMoney::Coin, false);
  game.Step();
  EXPECT_EQ(Coins(), before) << "a change without a show raises no event";
  // The counter shows the whole balance, the silent 5000 included. No frame is stepped, so the
  // event itself must set the text.
  money.AddMoney(1, TypeMoney::Coin, true);
  EXPECT_EQ(Coins(), GameHelper::FormatPrice(money.Coins(), true));
  money.AddMoney(7, TypeMoney::Diamond, true);
  EXPECT_EQ(panel->diamondsInfoText->text, " " + GameHelper::FormatPrice(money.Diamonds()));
}

TEST_F(MoneyPanelTest, TheIncomeIsFlooredThenShortenedAndWhiteWithoutTheBooster) {
  ASSERT_NE(panel, nullptr);
  // 1234.9 becomes 1234 and then 1.23K; rounding 999.9 first would give 1000 instead of 999.
  EXPECT_EQ(MoneyInformationPanel::IncomeText(1234.9), "1.23K");
  EXPECT_EQ(MoneyInformationPanel::IncomeText(999.9), "999") << "floored before it is rounded";
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  EXPECT_EQ(Income(),
            MoneyInformationPanel::IncomeText(static_cast<double>(PlayerData::DataResources->CoinsPerSecond())));
  EXPECT_EQ(panel->coinsPerSecondInfoText->color, engine::Color::white());
}

// A player who saved with the x2 coins booster running long after now.
SaveData BoostedSave() {
  SaveData save;
  save.SaveCount = 7;
  save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
  save.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
  save.LastSaveSynchronized = 1e9;
  auto booster = std::make_shared<TimerObject>();
  // The first time lies 100 before the save's LastSaveSynchronized, so the booster is already
  // under way in this save, and 1e11 is a hundred times that stamp, which keeps it from running
  // out during the test.
  booster->Initialize(TypeTimer::BoosterTimer, 1e9 - 100, 1e11, {static_cast<int32_t>(TypeBooster::Money2xTimer)});
  save.TimersData.Timers.push_back(booster);
  return save;
}

class BoostedMoneyPanelTest : public MoneyPanelTest {
 protected:
  // The temporary save lives until the base constructor returns, which is long enough because it
  // is stored there before the game starts.
  BoostedMoneyPanelTest() : MoneyPanelTest(BoostedSave()) {}
};

TEST_F(BoostedMoneyPanelTest, TheIncomeIsYellowWhileTheBoosterRuns) {
  ASSERT_NE(panel, nullptr);
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  EXPECT_EQ(panel->coinsPerSecondInfoText->color, MoneyInformationPanel::BoostedIncomeColor);
}

TEST_F(MoneyPanelTest, OnAnEventRewardPlanetTheShopBadgeIsOff) {
  ASSERT_NE(panel, nullptr);
  // The strange chest is new in the store: four regions open, a second session.
  PlayerData::DataStatistic->GetData().Session = 2;
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetPlanetByIndex(0)->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 19; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  panel->RefreshShopNotification();
  // Seen High first, so the Off at the end comes from the planet and not from a shop with nothing
  // new.
  EXPECT_EQ(panel->notification->Shown(), PriorityNotification::High);
  int rewardPlanet = -1;
  for (const PlanetData& planet : PlanetsDB::Current().Planets)
    if (planet.IsEventRewardPlanet) rewardPlanet = planet.Id;
  ASSERT_GE(rewardPlanet, 0) << "the catalogue has an event reward planet";
  PlayerData::DataPlanets->CreatePlanet(rewardPlanet);
  PlayerData::DataPlanets->SetCurrentPlanet(rewardPlanet);
  panel->RefreshShopNotification();
  EXPECT_EQ(panel->notification->Shown(), PriorityNotification::Off);
}

TEST_F(MoneyPanelTest, TheShopBadgeCallsForTheStrangeChestAndTheMegaTapOnceTheyAppear) {
  ASSERT_NE(panel, nullptr);
  PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  // With the mega tap and the creature pack marked as seen, the badge answers for the strange
  // chest alone until the flags are swapped below.
  statistics.FirstSeenMegaTapInStore = true;
  // The creature pack's own call (no session rule) is not what this looks at.
  statistics.FirstSeenCreaturePackInStore[0] = true;
  statistics.Session = 2;
  panel->RefreshShopNotification();
  EXPECT_EQ(panel->notification->Shown(), PriorityNotification::Off) << "the chest wants four regions";
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetPlanetByIndex(0)->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 19; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  panel->RefreshShopNotification();
  EXPECT_EQ(panel->notification->Shown(), PriorityNotification::High);
  // The flags change places: the chest is seen and the mega tap new, so the next High can't come
  // from the chest.
  statistics.FirstSeenStrangeChestInStore = true;
  statistics.FirstSeenMegaTapInStore = false;
  panel->RefreshShopNotification();
  EXPECT_EQ(panel->notification->Shown(), PriorityNotification::High) << "the mega tap is new";
  statistics.Session = 1;
  panel->RefreshShopNotification();
  EXPECT_EQ(panel->notification->Shown(), PriorityNotification::Off) << "nothing is new in the first session";
}

TEST_F(MoneyPanelTest, TheMoneyBoxNoticeRisesToMinusFiftyFadingAndGoes) {
  GuiController::Instance()->GetTopPanel()->ShowMoneyBoxInfo(1500);
  engine::GameObject* notice = game.Find("MoneyBoxInfoPlace/MoneyBoxInfo");
  ASSERT_NE(notice, nullptr);
  auto* info = notice->get_component<CoinsFromMoneyBoxInfo>();
  EXPECT_EQ(info->moneyValueText->text, "+1.5K");
  const float startY = info->rectTransform->anchored_position().y;
  game.Seconds(1);
  const float halfY = info->rectTransform->anchored_position().y;
  // Half the way after 1 s fits an even rise of 2 s. The alpha is still over 0.9 where an even
  // fade would be at 0.5.
  EXPECT_NEAR(halfY, (startY + CoinsFromMoneyBoxInfo::MoveTo) / 2, 3) << "a steady rise";
  EXPECT_GT(info->canvasGroup->get_alpha(), 0.9f) << "the fade starts slowly";
  // Makes 2.02 s in all, past the 2 s rise but inside the 0.1 s stay. The 0.15 s further down make
  // 2.17 s, past the end at 2.1, and info must not be used from then on.
  game.Seconds(1.02);
  ASSERT_NE(game.Find("MoneyBoxInfoPlace/MoneyBoxInfo"), nullptr) << "it stays a tenth of a second";
  EXPECT_FLOAT_EQ(info->rectTransform->anchored_position().y, CoinsFromMoneyBoxInfo::MoveTo);
  EXPECT_FLOAT_EQ(info->canvasGroup->get_alpha(), 0);
  game.Seconds(0.15);
  EXPECT_EQ(game.Find("MoneyBoxInfoPlace/MoneyBoxInfo"), nullptr);
}

class RewardFlightTest : public MoneyPanelTest {
 protected:
  RewardObjectsAnimation* Make(RewardObjectsAnimation::TypeReward type) {
    auto* animation = RewardObjectsAnimation::Create(GuiController::Instance()->mainCanvas->transform());
    animation->Init(type);
    return animation;
  }
  // A missing picture gives -1, which fails every comparison made here instead of passing as
  // transparent.
  static float Alpha(engine::ui::Image* image) { return image ? image->alpha() : -1; }
};

TEST_F(RewardFlightTest, TheIconsScatterFlyToTheCounterAndVanishWhileItsGlowFlares) {
  RewardObjectsAnimation* flight = Make(RewardObjectsAnimation::TypeReward::Coin);
  ASSERT_NE(flight, nullptr);
  engine::ui::Image* glow = GuiController::Instance()->GetMainGameWindow()->GetCoinsGlowBackGround();
  ASSERT_NE(glow, nullptr);
  // Read before the flight starts, like the handles below, because the flight's object is gone at
  // 1.7 s; its handle then tests false, where a raw pointer would dangle.
  const engine::Vector3 target = flight->Target();
  flight->MoveObjects();
  engine::Handle<engine::GameObject> object = flight->game_object()->handle();
  std::vector<engine::Handle<engine::RectTransform>> icons = flight->rewardObjects;
  game.Seconds(RewardObjectsAnimation::ScatterTime);
  for (auto& icon : icons) {
    const engine::Vector3 p = icon->transform()->local_position();
    EXPECT_LE(std::abs(p.x), 120.f);
    EXPECT_LE(std::abs(p.y), 60.f);
  }
  // With a scatter of 0.5 s this reaches 1.4 s, before the glow. The next waits give 1.65 s, with
  // the glow begun and the icons still in flight, and 1.75 s, just after the object goes.
  game.Seconds(0.9);
  EXPECT_FLOAT_EQ(Alpha(glow), 0) << "the glow waits for 1.5 s";
  game.Seconds(0.25);
  EXPECT_GT(Alpha(glow), 0);
  for (auto& icon : icons) {
    const engine::Vector3 p = icon->transform()->position();
    EXPECT_LT(std::hypot(p.x - target.x, p.y - target.y), 60.f) << "nearly there";
  }
  game.Seconds(0.1);
  EXPECT_FALSE(object) << "gone at 1.7 s";
  game.Seconds(0.7);
  EXPECT_GT(Alpha(glow), 0.95f) << "up in a second";
  game.Seconds(1.6);
  EXPECT_FLOAT_EQ(Alpha(glow), 0);
}

TEST_F(RewardFlightTest, AmberWithoutAGlowFliesToTheCoinsAndFlaresNothing) {
  RewardObjectsAnimation* flight = Make(RewardObjectsAnimation::TypeReward::Amber);
  // For a world that has no amber panel (the worlds' own panels glow: tests/events/world).
  constexpr int NoSuchWorld = 9;
  // Make has already called Init once, so this second call has to replace the world chosen there.
  // Without an amber panel the target falls back to the coin counter, while the icons keep the
  // amber picture.
  flight->Init(RewardObjectsAnimation::TypeReward::Amber, NoSuchWorld);
  EXPECT_EQ(flight->Glow(), nullptr);
  EXPECT_EQ(flight->Target(), GuiController::Instance()->GetMainGameWindow()->GetCoinsPanelPosition());
  EXPECT_EQ(flight->rewardObjectsImages[0]->sprite->texture, flight->amberSprite->texture);
  flight->MoveObjects();
  // Covers the 1.5 s after which a coin flight lights the glow and the second it takes to rise, so
  // a flare would show.
  game.Seconds(2.5);
  EXPECT_FLOAT_EQ(Alpha(GuiController::Instance()->GetMainGameWindow()->GetCoinsGlowBackGround()), 0);
}

}  // namespace
