#pragma once

#include <memory>
#include <vector>

#include "BoardTestSupport.h"
#include "board/BoardEvents.h"
#include "board/Cat.h"
#include "board/CatServices.h"
#include "board/CreateGameItemsLogic.h"
#include "board/MergeCloudObjectsPool.h"
#include "board/MoneyObjectsPool.h"
#include "board/SparkObjectPool.h"
#include "board/TapDragLogic.h"
#include "core/data/TypeTutorialScenario.h"

namespace boardtest {

// The board with its pop-up, cloud and spark pools, and the creatures' questions upward answered by the test.
class CatTest : public BoardTest {
 protected:
  CatTest() {
    answers.ChooseWayOfEvolution = [this](Cat& first, Cat&) { choices.push_back(first.GetId()); };
    answers.CanMergeScaleBeShowed = [this] { return mergeScaleShown; };
    answers.MergeBarPosition = [] { return engine::Vector3{0, 4, 0}; };
    answers.IsMegaTapActive = [this] { return megaTap; };
    CatServices::Set(answers);
    BoardEvents::NoRoomForCreatureEvent.add(this, [this](int id) { noRoom.push_back(id); });
  }
  ~CatTest() override { BoardEvents::NoRoomForCreatureEvent.remove_all_of(this); }

  GameController& StartCats() {
    StartBoard();
    game->moneyObjectsPool->Init();
    game->mergeCloudObjectsPool->Init();
    game->sparkObjectPool->Init();
    return *game;
  }

  // A creature saved on the current planet and shown where asked, with its region on screen (a creature of
  // another region is inert).
  Cat* Put(int id, float x, float y) {
    Planet().SetIdCurrentRegion(CreaturesDB::GetCreatureInfo(id)->IdRegion);
    return game->GetCreateGameItemsLogic()->CreateCat(id, {x, y, 0}, false, false, -1);
  }
  std::vector<Cat*> Shown() const { return game->catController->GetAllActiveCats(); }
  static int SavedOf(int id) { return Planet().PlanetResourceData->GetCountCreaturesById(id); }
  static void PassMergeTutorial() {
    PlayerData::DataProgress->SetTypeTutorialScenarioAsPass(TypeTutorialScenario::Merge);
  }
  static double Coins() { return PlayerData::DataResources->Coins(); }

  CatServices::Answers answers;
  std::vector<int> noRoom;
  std::vector<int> choices;
  bool mergeScaleShown = true;
  bool megaTap = false;
};

}  // namespace boardtest
