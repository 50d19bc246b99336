#include "economy/NewCurrencySinksHelper.h"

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

bool NewCurrencySinksHelper::IsCapsuleProgressBoostActive() {
  const NewCurrencySinksModel* model = Model();
  return model && IsExperimentActive() && Now() < model->LastUseCapsuleProgressBoostTimestamp + CapsuleBoostSeconds;
}

bool NewCurrencySinksHelper::HasFreeCapsuleProgressBoost() {
  const NewCurrencySinksModel* model = Model();
  return model && Now() > model->LastUseCapsuleProgressBoostTimestamp + FreeCapsuleBoostEvery;
}

bool NewCurrencySinksHelper::GetCapsuleProgressBoost() {
  NewCurrencySinksModel* model = Model();
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!model || !money) return false;
  if (!HasFreeCapsuleProgressBoost()) {
    if (!money->IsEnoughtMoneyForRemove(CapsuleBoostPrice, TypeMoney::Diamond)) {
      NoDiamondsPopup::Open();
      return false;
    }
    money->RemoveMoney(CapsuleBoostPrice, TypeMoney::Diamond, true, false);
  }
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
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (!model || !planet) return false;
  const double now = Now();
  return planet->PlanetProgressData->GetNumberOpenedCreatures() > CapsuleBoostOpenedCreatures &&
         RegionItems::Count(0) <= CapsuleBoostMaxItems &&
         now > model->LastUseCapsuleProgressBoostTimestamp + CapsuleBoostOfferAfterUse &&
         now > model->LastSkipCapsuleProgressBoostTimestamp + CapsuleBoostOfferAfterSkip;
}

void NewCurrencySinksHelper::OpenedCapsuleBoostPopup() {
  if (NewCurrencySinksModel* model = Model()) ++model->CountOpenedCapsuleBoostPopup;
}
