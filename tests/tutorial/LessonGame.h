#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/Cat.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/QuitPopup.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHand.h"

namespace lessons {

using gametest::GameDriver;
using Type = TypeTutorialScenario;

// The game's order of the lessons.
inline const std::vector<Type>& Order() {
  static const std::vector<Type> order{
      Type::Merge,           Type::BuyCat,      Type::BuyImprovement,      Type::BuyForDiamonds,
      Type::TapTeaching,     Type::UsingMagnet, Type::TravelBetweenRegion, Type::RateUs,
      Type::AsteroidMinigame};
  return order;
}

// Every lesson before `type` in the order.
inline std::vector<Type> Before(Type type) {
  const auto& order = Order();
  return {order.begin(), std::find(order.begin(), order.end(), type)};
}
// Every lesson but `type`.
inline std::vector<Type> AllBut(Type type) {
  std::vector<Type> out;
  for (Type t : Order())
    if (t != type) out.push_back(t);
  return out;
}

// A returning player of planet 0: comic and story lines seen, no news, the given lessons passed, `opened` creatures
// opened (six a region), `regions` regions open and these creatures standing in region 0.
struct LessonSave {
  std::vector<Type> passed = {};
  int opened = 2;
  int regions = 1;
  std::vector<int> field = {};
  bool missionStarted = false;
};

inline SaveData MakeSave(const LessonSave& spec) {
  SaveData save;
  save.SaveCount = 7;
  save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
  save.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
  save.StatisticData.ShownIntroComics = true;
  save.StatisticData.Session = 3;
  save.ProgressData.PassedTutorialScenarios = spec.passed;
  save.ProgressData.HasStartedFistMission = spec.missionStarted;
  save.ProgressData.IsStepShown.assign(16, true);
  auto planet = save.PlanetsData.CreateNewPlanetItem(0, TypeRace::Simple, false);
  auto& regions = planet->PlanetProgressData.OpenedRegions;
  while (static_cast<int>(regions.size()) < std::max(spec.regions, (spec.opened + 5) / 6))
    regions.push_back(std::make_shared<RegionInfo>());
  for (const auto& region : regions) region->IsShowedForPlayer = true;
  for (auto& region : regions) region->OpenedCreatures.clear();
  for (int c = 0; c < spec.opened; ++c)
    regions[static_cast<std::size_t>(c / 6)]->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
  float x = -1.5f;
  for (int id : spec.field) {
    planet->PlanetResourceData.Cretures.push_back(
        std::make_shared<CreatureItem>(id, 0, std::make_shared<MyVector3>(x, 0.f, 0.f)));
    x += 1.f;
  }
  return save;
}

inline TutorialController& Tutorial() { return *TutorialController::Instance(); }
inline TutorialHand& Hand() { return *Tutorial().tutorialHand; }
inline bool Passed(Type type) { return Tutorial().IsTutorialStepPass(type); }
inline std::vector<Cat*> Cats() { return GameController::Instance()->catController->GetAllActiveCats(); }
inline int OpenPopups() { return PopupSystem::Instance()->GetAmountActivePopups(); }
inline bool TopBarBlocked() { return GuiController::Instance()->blockPanelOfTopbarCanvas->active_self(); }
inline bool MainWindowBlocked() { return GuiController::Instance()->blockPanelOfMainCanvas->active_self(); }

// One more creature opened in region 0 of the current planet.
inline void OpenOneMore() {
  PlayerData::DataPlanets->GetCurrentPlanet()
      ->PlanetProgressData->GetData()
      .OpenedRegions.front()
      ->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
}

// A plain question popup, opened as any popup is (it shows after two frames).
inline void OpenQuestion(GameDriver& game) {
  PopupSystem::Instance()->OpenPopup<QuitPopup>();
  game.Seconds(0.6);
}
// The player answers No in the open question.
inline void AnswerNo(GameDriver& game) {
  EXPECT_TRUE(game.Click(game.InPopup<QuitPopup>("No")));
  game.Seconds(0.8);
}

// Starts the game of a player with that save, the lessons on.
inline bool StartWith(GameDriver& game, const LessonSave& spec) {
  if (!SaveController::SavePrefData("Data", MakeSave(spec))) return false;
  if (!game.StartGame()) return false;
  game.Seconds(0.5);
  return true;
}

}  // namespace lessons
