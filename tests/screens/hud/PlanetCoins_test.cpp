// The coin pictures on screen follow the planet the player travels to: a reward planet shows its own coin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CoinFromBundle.h"
#include "core/PlayerData.h"
#include "economy/CreatureStorePopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/world/popups/EventSeasonPopups.h"
#include "kit/popups/PopupSystem.h"
#include "planets/SpaceMap.h"
#include "planets/SpaceMapServices.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;

// Every coin picture that follows the planet, shown now.
std::vector<CoinFromBundle*> CoinsOnScreen() {
  std::vector<CoinFromBundle*> coins;
  for (engine::GameObject* root : engine::World::instance().roots())
    for (CoinFromBundle* coin : root->get_components_in_children<CoinFromBundle>()) coins.push_back(coin);
  return coins;
}

std::string PictureOf(const CoinFromBundle& coin) {
  const engine::ui::Image* image = coin.imageComponent.get();
  return image && image->sprite ? image->sprite->texture.path() : std::string();
}

// The mean colour of the middle of a control's place in a shot (rows top first, the rect from the bottom-left):
// the coin's face, clear of its rim and the bar around it.
engine::Color MeanColour(const engine::Image& shot, const engine::Rect& rect) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  const float cx = rect.x + rect.width / 2, cy = rect.y + rect.height / 2, half = rect.width * 0.15f;
  for (int y = static_cast<int>(cy - half); y < static_cast<int>(cy + half); ++y)
    for (int x = static_cast<int>(cx - half); x < static_cast<int>(cx + half); ++x) {
      const int row = shot.height() - 1 - y;
      if (!shot.contains(x, row)) continue;
      const engine::Color c = shot.get_color(x, row);
      r += c.r;
      g += c.g;
      b += c.b;
      ++n;
    }
  if (n == 0) return {};
  return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

class PlanetCoinsTest : public ::testing::Test {
 protected:
  PlanetCoinsTest() {
    EXPECT_TRUE(game.StartGame());
    gui = GuiController::Instance();
    map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
    // BugsWorld's score has earned its reward planet, planet 5, whose coin is its own.
    SpaceMapServiceAnswers answers = SpaceMapServices::Get();
    answers.IsRewardPlanetEarned = [](int world) { return world == 1; };
    answers.OpenRewardPlanetIntroduction = &EventSeasonPopups::OpenFirstSeenRewardPlanet;
    SpaceMapServices::Set(std::move(answers));
  }

  engine::GameObject* TopBarCoin() { return game.Find("TopBar/Coins/Icon"); }
  engine::GameObject* QuickBuyCoin() { return game.Find("QuickBuy/Body/PriceRow/PriceCoin"); }

  // Through the map, as the player goes: the planet's picture tapped, the map closing, the planet's welcome closed.
  void TravelTo(int id) {
    gui->OpenSpaceScreen(true);
    ASSERT_TRUE(game.RunUntil([&] { return !map->IsBlocked() && !map->IsResourcesLoaded(); }, 240));
    game.Seconds(0.4);
    map->RefreshPlanets();
    map->ScrollToPosition(map->planetsController->GetPlanetPosition(id), 0);
    game.Step();
    ASSERT_TRUE(game.Click(game.Find("Planets/Planet" + std::to_string(id) + "/Planet")));
    ASSERT_TRUE(game.RunUntil([&] { return map->IsClosed(); }, 600));
    ASSERT_EQ(PlayerData::DataPlanets->GetIdCurrentPlanet(), id);
    game.Seconds(1);
    game.Frames(3);
    PopupSystem::Instance()->CloseAll();
    ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120));
  }

  // Every coin on screen shows the coin picture of that planet's art; at least the top bar's and the quick buy's.
  void ExpectCoins(int idPlanet) {
    const std::vector<CoinFromBundle*> coins = CoinsOnScreen();
    EXPECT_GE(coins.size(), 2u);
    const std::string planet = "planet-" + std::to_string(idPlanet) + "/";
    for (CoinFromBundle* coin : coins) {
      const std::string picture = PictureOf(*coin);
      EXPECT_NE(picture.find(planet), std::string::npos) << coin->game_object()->name() << " shows " << picture;
      EXPECT_TRUE(picture.ends_with("/Coin.png")) << coin->game_object()->name() << " shows " << picture;
    }
    for (engine::GameObject* control : {TopBarCoin(), QuickBuyCoin()}) {
      ASSERT_NE(control, nullptr);
      ASSERT_NE(control->get_component<CoinFromBundle>(), nullptr);
    }
  }

  GameDriver game;
  GuiController* gui = nullptr;
  SpaceMap* map = nullptr;
};

TEST_F(PlanetCoinsTest, EveryCoinOnScreenChangesWithThePlanetTheMapTakesThePlayerTo) {
  // The creature store's button shows from the third creature of planet 0 on.
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetPlanet(0)->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 3; ++id) progress.AddNewCreatureInRegion(0, id);
  gui->Refresh(false);
  game.Step();
  ExpectCoins(0);
  const engine::Image home = game.Screenshot();
  gametest::KeepShot(home, "planet-coins-home.png");
  const engine::Rect icon = GameDriver::ScreenRect(*TopBarCoin());

  TravelTo(5);
  ExpectCoins(5);
  const engine::Image away = game.Screenshot();
  gametest::KeepShot(away, "planet-coins-reward-planet.png");
  const engine::Color gold = MeanColour(home, icon), bug = MeanColour(away, icon);
  EXPECT_GT(gold.r, gold.g) << "the gold coin is warm";
  EXPECT_GT(bug.g, bug.r) << "planet 5's coin is green";
  EXPECT_GT(bug.g - bug.r, gold.g - gold.r + 0.2f);

  // A shop opened there prices in the planet's coin too.
  gui->Refresh(false);
  game.Step();
  ASSERT_TRUE(game.Click(game.Find("MainMenuButtons/CreatureStore")));
  ASSERT_TRUE(game.RunUntil(
      [&] {
        CreatureStorePopup* store = game.Popup<CreatureStorePopup>();
        return store && store->IsAvailableForBackPressing();
      },
      120));
  ExpectCoins(5);
  gametest::KeepShot(game.Screenshot(), "planet-coins-reward-planet-store.png");
  PopupSystem::Instance()->CloseAll();
  ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120));

  TravelTo(0);
  ExpectCoins(0);
  const engine::Color back = MeanColour(game.Screenshot(), icon);
  EXPECT_NEAR(back.r, gold.r, 0.02f);
  EXPECT_NEAR(back.g, gold.g, 0.02f);
}

// The quick buy's coin and a long price sit side by side inside the button on the screens players have.
class QuickBuyPriceScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  QuickBuyPriceScreens()
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {}
  GameDriver game;
};

TEST_P(QuickBuyPriceScreens, TheCoinStandsLeftOfALongPriceAndBothStayOnTheButton) {
  ASSERT_TRUE(game.StartGame());
  engine::GameObject* coin = game.Find("QuickBuy/Body/PriceRow/PriceCoin");
  engine::GameObject* price = game.Find("QuickBuy/Body/PriceRow/Price");
  engine::GameObject* button = game.Find("MainMenuButtons/QuickBuy");
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(price, nullptr);
  ASSERT_NE(button, nullptr);
  for (const char* text : {"5", "999.99K", "123.45aa"}) {
    SCOPED_TRACE(text);
    price->get_component<engine::Text>()->set_text(text);
    game.Frames(2);
    const engine::Rect c = GameDriver::ScreenRect(*coin), p = GameDriver::ScreenRect(*price),
                       b = GameDriver::ScreenRect(*button);
    EXPECT_LE(c.x_max(), p.x + 1) << "the coin left of the price";
    EXPECT_NEAR(c.center().y, p.center().y, 2);
    EXPECT_NEAR((c.x + p.x_max()) / 2, b.center().x, 3) << "centred together";
    EXPECT_GE(c.x, b.x);
    EXPECT_LE(p.x_max(), b.x_max());
    const auto faults = gametest::LayoutCheck::FaultsUnder(*button);
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, QuickBuyPriceScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
