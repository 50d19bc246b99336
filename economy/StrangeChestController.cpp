/*
 * Grants a chest's rewards and keeps a list of them for the reward popup. GetStrangeChest fills
 * the list, pays the money and starts the timed coin bonus; the creatures join at once, or once
 * the planet's resources are loaded. OpenStrangeChestPopup then shows that list, so a grant has to
 * come first. List, amounts and timer are static state shared by all the methods, and Reset clears
 * them.
 */
#include "economy/StrangeChestController.h"

#include <algorithm>

#include "board/CatsLifeZone.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "core/time/TimeController.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/Balance.h"
#include "economy/CreatureChestDraw.h"
#include "economy/HeldTimer.h"
#include "economy/StrangeChestRewardPopup.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "kit/IMainScreen.h"
#include "kit/popups/PopupSystem.h"

namespace {
bool IsSpaceMapClosed() {
  // Without a main screen the map counts as closed, so the creatures are generated straight away.
  const IMainScreen* gui = IMainScreen::Instance();
  return !gui || gui->IsSpaceMapClosed();
}

// Owner key of the one-shot wait for the planet's resources.
const int resourcesWaiter = 0;
}  // namespace

void StrangeChestController::Reset() {
  // Only the held reference is dropped here; the timer isn't destroyed in TimeController, and
  // LoadTimer can fetch it again.
  timerX2Coins.reset();
  coinsReward = 0;
  diamondsReward = 0;
  rewardList.clear();
  // Cancels creatures still waiting for resources, which would otherwise land in the cleared list.
  ResourcesManager::PlanetResourcesLoadedEvent.remove_all_of(&resourcesWaiter);
}

void StrangeChestController::LoadTimer() {
  timerX2Coins = TimeController::Instance().GetTimer(TypeTimer::StrangeChest);
}

bool StrangeChestController::IsActiveX2Coins() {
  if (!timerX2Coins) return false;
  // Asking has a side effect: the first call after the timer is done destroys it and lets go of
  // it, and later calls answer from the empty handle.
  if (!timerX2Coins->IsDone) return true;
  TimeController::Instance().DestroyTimer(timerX2Coins);
  timerX2Coins.reset();
  return false;
}

double StrangeChestController::GetTimeX2CoinsLeft() {
  // The difference isn't clamped, so a timer past its end gives a negative number until
  // IsActiveX2Coins drops it.
  return timerX2Coins ? timerX2Coins->TimeEnd - TimeController::Instance().GetCurrentTime() : 0;
}

bool StrangeChestController::IsChestFirstAppearedInStore() {
  if (!PlayerData::DataStatistic || !PlayerData::DataPlanets) return false;
  PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanetByIndex(0);
  // Needs at least four opened regions on the first planet and at least the second session. The
  // flag is only read here, not set.
  return !PlayerData::DataStatistic->GetData().FirstSeenStrangeChestInStore && first &&
         first->PlanetProgressData->GetNumberOpenedRegions() > 3 && PlayerData::DataStatistic->GetNowSession() > 1;
}

int StrangeChestController::DrawCreature(int openedCreatures, int raceMaxCreature, int index) {
  // The upper bound is the lower of the two limits: 10 opened creatures and a race maximum of 8
  // give 8, while 5 opened give 4.
  return CreatureChestDraw::Draw(std::min(openedCreatures - 1, raceMaxCreature), index, CreatureCap,
                                 engine::Random::instance());
}

void StrangeChestController::GetStrangeChest() {
  PlayerResourcesDataWrapper* resources = PlayerData::DataResources.get();
  if (!resources) return;
  rewardList.clear();
  // Worked out once and stored, so the row in the list and the payment below carry the same
  // amount, even though ActivateX2Coins recalculates the income in between.
  coinsReward = static_cast<double>(resources->CoinsPerSecond()) * IncomeSeconds;
  diamondsReward = DiamondsReward;
  rewardList.emplace_back(StrangeChestType::Diamonds, diamondsReward, 0, 0);
  rewardList.emplace_back(StrangeChestType::Coins, coinsReward, 0, 0);
  rewardList.emplace_back(StrangeChestType::X2Coins, 0, 0, Balance::GetStrangeChestX2CoinsDuration());
  if (IsSpaceMapClosed()) {
    GenerateCreatures();
  } else if (PlayerData::DataPlanets) {
    // The creatures need their planet's pictures, which the space map let go.
    ResourcesManager::PlanetResourcesLoadedEvent.remove_all_of(&resourcesWaiter);
    // Subscribed before the load is requested, so a load that finishes at once isn't missed. The
    // earlier removal leaves a single waiter when a second chest is granted during the wait.
    ResourcesManager::PlanetResourcesLoadedEvent.add(&resourcesWaiter, [] {
      ResourcesManager::PlanetResourcesLoadedEvent.remove_all_of(&resourcesWaiter);
      GenerateCreatures();
    });
    ResourcesManager::LoadNewPlanetResources(PlayerData::DataPlanets->GetIdCurrentPlanet());
  }
  ActivateX2Coins();
  resources->AddMoney(coinsReward, TypeMoney::Coin, true);
  resources->AddMoney(diamondsReward, TypeMoney::Diamond, true);
}

void StrangeChestController::AddCreatureRow(int idCreature) {
  auto row = std::find_if(rewardList.begin(), rewardList.end(), [idCreature](const StrangeChestRewardItem& item) {
    return item.RewardType == StrangeChestType::Creature && item.IdCreature == idCreature;
  });
  // Repeated creatures share a row: drawing 4, 7, 4 gives creature 4 with a count of 2 and
  // creature 7 with a count of 1.
  if (row != rewardList.end())
    row->CountReward += 1;
  else
    rewardList.emplace_back(StrangeChestType::Creature, 1, idCreature, 0);
}

void StrangeChestController::GenerateCreatures() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  // Both limits are read before the loop, so cats created along the way don't shift the later
  // draws.
  const int opened = planet->PlanetProgressData->GetNumberOpenedCreatures();
  const int raceMax = CreaturesDB::GetMaxCreature(planet->PlanetProgressData->ActualRace());
  GameController* game = GameController::Instance();
  for (int i = 0; i < CreaturesReward; ++i) {
    const int id = DrawCreature(opened, raceMax, i);
    AddCreatureRow(id);
    const engine::Vector2 at = CatsLifeZone::GetRandomVector2();
    // Without a board no cat appears, but the row and the quest progress still count.
    if (game) game->CreateCat(id, {at.x, at.y, 0}, false, -1);
    QuestProgress::TrackProgress(QuestType::GetCreatures, 1);
  }
}

void StrangeChestController::ActivateX2Coins() {
  if (PlayerData::DataResources) PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  HeldTimer::Extend(timerX2Coins, TypeTimer::StrangeChest, Balance::GetStrangeChestX2CoinsDuration());
}

void StrangeChestController::OpenStrangeChestPopup() {
  // The list isn't emptied after showing, so opening again shows the last granted chest.
  if (rewardList.empty()) {
    engine::Log::error("StrangeChestController: no strange chest was granted in this run; no reward popup");
    return;
  }
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  StrangeChestRewardPopup::RegisterTemplate();
  if (auto* popup = popups->OpenPopup<StrangeChestRewardPopup>()) popup->SetRewards(rewardList);
}
