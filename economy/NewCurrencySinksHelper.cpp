/*
 * Paces and charges for the experiment's extras by reading and updating one saved model. Each call
 * fetches the model afresh, and the time rules compare the game clock with a saved timestamp plus
 * a fixed span. The two paid boosts share one order: check that model and money exist, check the
 * balance, charge, then record. Having the model is not the same as the experiment being active,
 * and only some rules ask for both.
 */
#include "economy/NewCurrencySinksHelper.h"

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/planets/RegionItems.h"
#include "core/time/TimeController.h"
#include "economy/NoDiamondsPopup.h"

namespace {
double Now() { return TimeController::Instance().GetCurrentTime(); }
}  // namespace

bool NewCurrencySinksHelper::IsExperimentActive() {
  return ExperimentsState::IsExperimentActive(Experiment::NewCurrencySinks);
}

NewCurrencySinksModel* NewCurrencySinksHelper::Model() {
  return ExperimentsState::GetExperimentData<NewCurrencySinksModel>(Experiment::NewCurrencySinks);
}

// Asking has a side effect: a true answer clears the cycle. With a first spin at 1000 the answer
// is false up to 87400; after that the call zeroes the timestamp and the count, and later calls
// stay true until AddSpin stamps a new start.
bool NewCurrencySinksHelper::HasFreeSpin() {
  NewCurrencySinksModel* model = Model();
  if (!model || !(Now() > model->LastSpinTimestamp + FreeSpinEvery)) return false;
  model->LastSpinTimestamp = 0;
  model->SpinsNumber = 0;
  return true;
}

void NewCurrencySinksHelper::AddSpin() {
  NewCurrencySinksModel* model = Model();
  if (!model) return;
  ++model->SpinsNumber;
  ++model->CountOfUseRoulette;
  // Zero means that no cycle has started, so only the first spin stamps the time: spins at 1000
  // and 50000 leave 1000. HasFreeSpin has to be asked after the day is over and before the next
  // spin is added, or the old stamp stays.
  if (model->LastSpinTimestamp == 0) model->LastSpinTimestamp = Now();
}

bool NewCurrencySinksHelper::IsFirstSpin() {
  const NewCurrencySinksModel* model = Model();
  return model && model->FirstSpin;
}

void NewCurrencySinksHelper::HadFirstSpin() {
  if (NewCurrencySinksModel* model = Model()) model->FirstSpin = true;
}

void NewCurrencySinksHelper::OpenedRoulettePopup() {
  if (NewCurrencySinksModel* model = Model()) ++model->CountOpenedRoulettePopup;
}

bool NewCurrencySinksHelper::CanStartSpaceStoreShip() {
  const NewCurrencySinksModel* model = Model();
  return model && IsExperimentActive() && PlayerData::DataStatistic && PlayerData::DataStatistic->GetNowSession() > 1 &&
         Now() > model->LastSpaceStoreShipAppeared + SpaceStoreShipPause;
}

void NewCurrencySinksHelper::StartSpaceStoreShip() {
  if (NewCurrencySinksModel* model = Model()) model->LastSpaceStoreShipAppeared = Now();
}

bool NewCurrencySinksHelper::IsFirstUseSpaceStoreShip() {
  const NewCurrencySinksModel* model = Model();
  return model && model->FirstUseSpaceStoreShip;
}

void NewCurrencySinksHelper::SetFirstUseSpaceStoreShip() {
  if (NewCurrencySinksModel* model = Model()) model->FirstUseSpaceStoreShip = true;
}

void NewCurrencySinksHelper::SetUseSpaceStoreShip() {
  if (NewCurrencySinksModel* model = Model()) ++model->CountOfUseSpaceStoreShipBoost;
}

void NewCurrencySinksHelper::OpenedSpaceStoreShipPopup() {
  if (NewCurrencySinksModel* model = Model()) ++model->CountOpenedSpaceStoreShipPopup;
}

bool NewCurrencySinksHelper::IsCapsuleProgressBoostActive() {
  const NewCurrencySinksModel* model = Model();
  // A boost taken at 1000 is active while the clock is below 1030 and over at 1030 itself.
  return model && IsExperimentActive() && Now() < model->LastUseCapsuleProgressBoostTimestamp + CapsuleBoostSeconds;
}

bool NewCurrencySinksHelper::HasFreeCapsuleProgressBoost() {
  const NewCurrencySinksModel* model = Model();
  // Paid uses write the same timestamp, so they also push back the next free one: free at 1000 and
  // paid at 50000 gives the next free boost after 136400.
  return model && Now() > model->LastUseCapsuleProgressBoostTimestamp + FreeCapsuleBoostEvery;
}

bool NewCurrencySinksHelper::GetCapsuleProgressBoost() {
  NewCurrencySinksModel* model = Model();
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!model || !money) return false;
  // Both refusals return before a field of the model is written, so false means that no boost
  // began.
  if (!HasFreeCapsuleProgressBoost()) {
    if (!money->IsEnoughtMoneyForRemove(CapsuleBoostPrice, TypeMoney::Diamond)) {
      NoDiamondsPopup::Open();
      return false;
    }
    money->RemoveMoney(CapsuleBoostPrice, TypeMoney::Diamond, true, false);
  }
  // The time is overwritten, not extended: a second boost taken 10 seconds into the first ends 40
  // seconds after the first began, not 60.
  model->LastUseCapsuleProgressBoostTimestamp = Now();
  ++model->CountOfUseCapsuleBoost;
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().BubbleBoostActivatedDaily;
  return true;
}

void NewCurrencySinksHelper::SkipCapsuleProgressBoost() {
  if (NewCurrencySinksModel* model = Model()) model->LastSkipCapsuleProgressBoostTimestamp = Now();
}

bool NewCurrencySinksHelper::IsReadyCapsuleProgressBoost() {
  const NewCurrencySinksModel* model = Model();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!model || !planet) return false;
  const double now = Now();
  // All four conditions must hold, and the later wait decides. With 8 opened creatures and 10
  // items in region 0, a use at 1000 and a decline at 1100 give ends of 1120 and 1190, so the
  // offer is ready only after 1190.
  return planet->PlanetProgressData->GetNumberOpenedCreatures() > CapsuleBoostOpenedCreatures &&
         RegionItems::Count(0) <= CapsuleBoostMaxItems &&
         now > model->LastUseCapsuleProgressBoostTimestamp + CapsuleBoostOfferAfterUse &&
         now > model->LastSkipCapsuleProgressBoostTimestamp + CapsuleBoostOfferAfterSkip;
}

void NewCurrencySinksHelper::OpenedCapsuleBoostPopup() {
  if (NewCurrencySinksModel* model = Model()) ++model->CountOpenedCapsuleBoostPopup;
}

double NewCurrencySinksHelper::MissionBoostPrice() {
  const PlayerResourcesDataWrapper* resources = PlayerData::DataResources.get();
  const std::shared_ptr<MissionData> mission = resources ? resources->GetCurrentMissionData() : nullptr;
  if (!mission) return 0;
  // Any mission that is not rare has the simple price.
  return mission->MissionType == MissionType::RareMission ? RareMissionBoostPrice : SimpleMissionBoostPrice;
}

bool NewCurrencySinksHelper::GetMissionBoost() {
  NewCurrencySinksModel* model = Model();
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  const double price = MissionBoostPrice();
  // A price of 0 is how MissionBoostPrice reports that no mission is running, so the boost is
  // refused here before the balance is looked at.
  if (!model || !money || price <= 0) return false;
  if (!money->IsEnoughtMoneyForRemove(price, TypeMoney::Diamond)) {
    NoDiamondsPopup::Open();
    return false;
  }
  money->RemoveMoney(price, TypeMoney::Diamond, true, false);
  model->IsMissionBoost = true;
  ++model->CountOfUseMissionBoost;
  return true;
}

bool NewCurrencySinksHelper::IsMissionBoost() {
  const NewCurrencySinksModel* model = Model();
  return model && model->IsMissionBoost;
}

void NewCurrencySinksHelper::SetActiveMissionBoost(bool value) {
  NewCurrencySinksModel* model = Model();
  // While the experiment is not active the flag keeps its value, whether the call would set it or
  // clear it.
  if (model && IsExperimentActive()) model->IsMissionBoost = value;
}

void NewCurrencySinksHelper::OpenedMissionBoostPopup() {
  if (NewCurrencySinksModel* model = Model()) ++model->CountOpenedMissionBoostPopup;
}
