/*
 * Answers taps on the bottom menu, mostly by passing them on. The space map and the upgrades store
 * go through the GUI controller, the creature store, the collection and the boosters store are
 * announced through GuiEvents, and the quick buy goes to the button held by the menu component on
 * the same game object. No state is kept here, and a tap that finds its controller or component
 * absent does nothing.
 */
#include "screens/menu/MainMenuButtonMethods.h"

#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "core/planets/PlanetsDB.h"
#include "kit/GuiEvents.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/SpaceLockedPopup.h"
#include "screens/GuiController.h"
#include "screens/menu/BaseMainMenuButtons.h"

void MainMenuButtonMethods::OpenSpaceScreen() {
  if (ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond)) {
    const auto* model = ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond);
    // The return below keeps the map closed even when there is no popup controller to show the
    // notice.
    if (model && model->SpaceBlock()) {
      if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<SpaceLockedPopup>();
      return;
    }
  }
  if (GuiController* gui = GuiController::Instance()) gui->OpenSpaceScreen(true);
}

void MainMenuButtonMethods::OpenCreaturesStorePopup() { GuiEvents::CreatureStoreTappedEvent.invoke(); }

void MainMenuButtonMethods::OpenCollectionPopup() {
  // The planet data is tested first because the current id is read through it; without it the
  // event carries false.
  const bool eventRewardPlanet = PlayerData::DataPlanets && PlanetsDB::Current().IsEventRewardPlanet(
                                                                PlayerData::DataPlanets->GetIdCurrentPlanet());
  GuiEvents::CollectionTappedEvent.invoke(eventRewardPlanet);
}

void MainMenuButtonMethods::OpenUpgradesStorePopup() {
  if (GuiController* gui = GuiController::Instance()) gui->OpenUpgradesStorePopup();
}

void MainMenuButtonMethods::OpenBoostersStorePopup() { GuiEvents::BoostersStoreTappedEvent.invoke(); }

void MainMenuButtonMethods::BuyQuickCreature() {
  if (auto* menu = game_object()->get_component<BaseMainMenuButtons>())
    if (QuickBuyButton* button = menu->GetQuickBuyButton()) button->BuyCreature();
}
