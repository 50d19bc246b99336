#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "board/BoardScene.h"
#include "board/BoardServices.h"
#include "board/CapsuleController.h"
#include "board/CatController.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/core/Time.h"
#include "support/UseCreaturesDB.h"

namespace boardtest {

// Twenty-five creatures, six a region, each earning its id + 1 a second.
inline std::shared_ptr<CreaturesDB> SmallCreaturesDB() {
  auto db = std::make_shared<CreaturesDB>();
  for (int id = 0; id <= 24; ++id) {
    auto item = std::make_shared<CreatureDBItem>();
    item->ID = id;
    item->IdRegion = id / 6;
    item->CoinPerSecond = static_cast<float>(id + 1);
    item->ScaleFactor = 1;
    item->Races.push_back(nullptr);  // no art open
    db->Creatures.push_back(item);
  }
  return db;
}

// A new player's data, the board of the main scene built and started, and the synchronised clock at 1000 s.
// The clock stands still until a test sets it again (no frame runs between a set and the tick it drives), so
// the tick sees exactly the times a test gives it.
class BoardTest : public gametest::GameTest {
 protected:
  BoardTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
    testsupport::UseCreaturesDB(SmallCreaturesDB());
    // The board's own rules, with no tutorial or store plugged in.
    BoardServices::Set({});
    SetNow(1000);
  }

  GameController& StartBoard() {
    game = BoardScene::Build();
    app.step();
    // The tick is driven by hand from here on.
    game->SetPauseGame(true);
    return *game;
  }

  static void SetNow(double now) { TimeController::Instance().HardSetSyncTime(now); }
  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  static PlanetResourceData& Field() { return Planet().GetData().PlanetResourceData; }
  static int Capsules() { return static_cast<int>(Field().Capsules.size()); }
  static void OpenCreature1() { Planet().PlanetProgressData->CreatureIsAppeared(1); }

  // One tick of the game controller with that frame time.
  void Tick(float frame = engine::HeadlessApp::kFrame) {
    game->SetPauseGame(false);
    engine::Time::state().delta_time = frame;
    game->OnUpdateTimeController();
    game->SetPauseGame(true);
  }

  GameController* game = nullptr;
};

}  // namespace boardtest
