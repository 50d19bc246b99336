/*
 * Decides when the upgrade popup may be offered for a creature and opens it by chance. The bubble
 * flag methods pass straight through to SpaceAndDiamondBubbles, so no state is kept here.
 * ShowUpgradePopup relies on CanOffer for the conditions and adds only the random draw.
 */
#include "economy/SpaceAndDiamondHelper.h"

#include "board/Cat.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/SpaceAndDiamondBubbles.h"
#include "economy/UpgradeCreaturePopup.h"
#include "engine/services/Random.h"
#include "services/QorvexaLocator.h"

bool SpaceAndDiamondHelper::IsExperimentActive() {
  return ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond);
}

bool SpaceAndDiamondHelper::CanGetCreatureFromBubble(int idPlanet, int idRegion) {
  return SpaceAndDiamondBubbles::CanGetCreatureFromBubble(idPlanet, idRegion);
}

void SpaceAndDiamondHelper::SetCanGetCreatureFromBubble(bool value, int idPlanet, int idRegion) {
  SpaceAndDiamondBubbles::SetCanGetCreatureFromBubble(value, idPlanet, idRegion);
}

bool SpaceAndDiamondHelper::CanSkipBubbleTimer(int idPlanet, int idRegion) {
  return SpaceAndDiamondBubbles::CanSkipBubbleTimer(idPlanet, idRegion);
}

void SpaceAndDiamondHelper::SetCanSkipBubbleTimer(bool value, int idPlanet, int idRegion) {
  SpaceAndDiamondBubbles::SetCanSkipBubbleTimer(value, idPlanet, idRegion);
}

bool SpaceAndDiamondHelper::CanOffer(const Cat* creature) {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  if (!ads || !ads->IsRewardedVideoLoaded() || TutorialState::IsTutorialActive() || !IsExperimentActive()) return false;
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!creature || !planet) return false;
  const int opened = planet->PlanetProgressData->GetNumberOpenedCreatures();
  const int id = creature->GetId();
  // The newest opened creature is left out. With 10 opened, id 8 passes (8 < 9) and id 9 doesn't;
  // id 8 also needs the current region to be 8 / 6 = 1, since each region spans six ids.
  return opened >= OpenedCreatures && id < opened - 1 && id <= HighestOffered && planet->GetIdCurrentRegion() == id / 6;
}

void SpaceAndDiamondHelper::ShowUpgradePopup(float probability, Cat* creature) {
  // CanOffer goes first: it rules out a null creature before the dereference below, and no random
  // number is drawn when the offer is impossible.
  if (!CanOffer(creature) || !(probability > engine::Random::instance().value())) return;
  UpgradeCreaturePopup::Open(*creature, {});
}
