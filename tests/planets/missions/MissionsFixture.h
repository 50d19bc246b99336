#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/time/TimeController.h"
#include "economy/sinks/SinkRewards.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "kit/popups/PopupSystem.h"
#include "planets/missions/MissionPopup.h"
#include "planets/missions/RewardPopup.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"

namespace missiontest {

using gametest::GameDriver;

// The main scene on a fresh game and the mission popup as the station opens it.
class MissionsTest : public ::testing::Test {
 protected:
  // `config`: settings for the run (short videos, an ad script).
  explicit MissionsTest(std::string config = {}) : settings(std::move(config)) {}
  void SetUp() override {
    if (!settings.empty()) engine::Config::instance().load_text(settings);
    ASSERT_TRUE(game.StartGame());
  }
  ~MissionsTest() override { engine::Config::instance().clear(); }

  // Creatures 0 to 4 opened and a 4 on the board: the coin rewards are worth something.
  void EarnSomething() {
    PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
    for (int id = progress.GetNumberOpenedCreatures(); id < 5; ++id) progress.AddNewCreatureInRegion(id / 6, id);
    GameController::Instance()->CreateCat(4, {0, 0, 0}, false, -1);
    PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
    ASSERT_GT(Income(), 0);
  }
  MissionPopup* Open() {
    GuiController::Instance()->OpenMissionPopup();
    MissionPopup* popup = game.Popup<MissionPopup>();
    if (popup) game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  // The only offer of a first visit, started by its button.
  MissionPopup* OpenAndStartTheTutorialFlight() {
    MissionPopup* popup = Open();
    if (!popup) return nullptr;
    EXPECT_TRUE(game.Click(game.InPopup<MissionPopup>("Rows/OfferRow(Clone)/Start")));
    game.Frames(2);
    return popup;
  }
  // The reward popup, once on screen, closed by its OK.
  void CloseRewards() {
    RewardPopup* rewards = game.Popup<RewardPopup>();
    ASSERT_NE(rewards, nullptr);
    game.RunUntil([rewards] { return rewards->IsAvailableForBackPressing(); }, 120);
    rewards->PressYes();
    ASSERT_TRUE(game.RunUntil([this] { return game.Popup<RewardPopup>() == nullptr; }, 120));
  }
  std::shared_ptr<TimerObject> Timer() { return TimeController::Instance().GetTimer(TypeTimer::MissionTimer); }
  double Now() { return TimeController::Instance().GetCurrentTime(); }
  // The running flight ends now; the next update completes it.
  void EndTheFlight() {
    if (auto timer = Timer()) timer->TimeEnd = Now() - 1;
    game.Frames(3);
  }
  double CoinsOfPlanetIndexZero() {
    const auto& planets = PlayerData::DataPlanets->GetData().PlanetsList;
    const PlanetData* planet = PlanetsDB::Current().GetPlanet(planets.at(0)->IdPlanet);
    return PlayerData::DataResources->GetCoins(planet->PlanetCurrency);
  }
  double Diamonds() { return static_cast<double>(PlayerData::DataResources->Diamonds()); }
  // The diamonds put into the safe, without the safe's multiplier.
  double Safe() {
    return std::round(static_cast<double>(PlayerData::DataResources->DiamondsInSafe()) /
                      PlayerResourcesDataWrapper::DiamondSafeMultiplier);
  }
  static double Income() { return SinkRewards::Income(); }
  void Shot(const char* name) {
    if (const char* dir = std::getenv("GLIMMORA_SHOTS"))
      engine::SdlImageCodec::save_png(game.Screenshot(), std::string(dir) + "/" + name + ".png");
  }

  std::string settings;
  GameDriver game;
};

}  // namespace missiontest
