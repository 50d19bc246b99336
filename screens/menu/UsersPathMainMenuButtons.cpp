/*
 * Decides from saved progress which bottom-menu buttons are visible and what badge each carries.
 * The constructor copies the button handles from the menu, so the menu has to exist first, and
 * hooks the mission timer and, early in the game, the current planet's new-creature event. Refresh
 * then runs one check per button and announces the end through OnRefresh. The store and collection
 * checks share a pattern: set visibility by a threshold, clear the badge, then raise at most one
 * by priority. The destructor takes the handlers off again.
 */
#include "screens/menu/UsersPathMainMenuButtons.h"

#include <algorithm>
#include <string>

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/data/TypeImprovement.h"
#include "core/data/TypeTutorialScenario.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "core/planets/ImprovementsDB.h"
#include "core/planets/PlanetsDB.h"
#include "core/time/TimeController.h"
#include "economy/Balance.h"
#include "economy/UpgradeShopPopup.h"
#include "engine/core/GameObject.h"
#include "screens/GuiController.h"

namespace {

using P = PriorityNotification;

// Opened creatures of the planet with id 0 (the first main planet).
int OpenedOnPlanetZero() {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(0) : nullptr;
  return planet ? planet->PlanetProgressData->GetNumberOpenedCreatures() : 0;
}

// May be null even while the experiment is active, so callers test it.
SpaceAndDiamondModel* SpaceAndDiamond() {
  return ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond);
}

const char owner = 0;

}  // namespace

UsersPathMainMenuButtons::UsersPathMainMenuButtons() {
  GuiController* gui = GuiController::Instance();
  MainMenuButtonsController* controller = gui ? gui->GetMainMenuButtonsController() : nullptr;
  // Without a controller or menu the handles stay empty, and the checks then skip their buttons.
  if (BaseMainMenuButtons* menu = controller ? controller->GetMainMenuButtons<BaseMainMenuButtons>() : nullptr) {
    spaceMapMainMenuButton = menu->SpaceMapMainMenuButton;
    creatureStoreMainMenuButton = menu->CreatureStoreMainMenuButton;
    upgradesStoreMainMenuButton = menu->UpgradesStoreMainMenuButton;
    collectionsMainMenuButton = menu->CollectionsMainMenuButton;
    quickbuyButton = menu->DNAMainMenuButton;
  }
  // Registered under this as the key, which is what the destructor uses to remove it.
  TimeController::Instance().TimerStatusChangedEvent.add(this, [this](TimerObject& timer) {
    if (timer.TypeTimer == TypeTimer::MissionTimer && timer.IsDone) SpaceMapTimerHandler(true);
  });
  PlanetItemWrapper* planetZero = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(0) : nullptr;
  PlanetItemWrapper* current = CurrentPlanet();
  // The event is followed only while planet 0 has at most one opened creature; with more, the
  // button is checked by Refresh and by direct calls alone.
  if (quickbuyButton && planetZero && current && planetZero->PlanetProgressData->GetNumberOpenedCreatures() <= 1) {
    quickBuyPlanet = current;
    current->PlanetProgressData->OpenedNewCreatureEvent.add(this, [this](int) { CheckDnaButton(); });
  }
}

UsersPathMainMenuButtons::~UsersPathMainMenuButtons() {
  // The clock and the planets outlive the scene: handlers left there would call a destroyed menu.
  if (TimeController::IsInit()) TimeController::Instance().TimerStatusChangedEvent.remove_all_of(this);
  // The stored pointer is only compared with the planets still listed, and followed once a match
  // is found, so a planet that has since left the list is not touched.
  if (quickBuyPlanet && PlayerData::DataPlanets) {
    for (int i = 0; i < PlayerData::DataPlanets->GetNumberOfPlanets(); ++i)
      if (PlayerData::DataPlanets->GetPlanetByIndex(i) == quickBuyPlanet)
        quickBuyPlanet->PlanetProgressData->OpenedNewCreatureEvent.remove_all_of(this);
  }
}

void UsersPathMainMenuButtons::Show(MainMenuButton* button, bool value) {
  if (button) button->game_object()->set_active(value);
}

void UsersPathMainMenuButtons::Refresh() {
  CheckDnaButton();
  CheckCreaturesStore();
  CheckUpgradesStore();
  CheckCollection();
  CheckSpaceMapButton();
  // Last, so that listeners find all the buttons already updated.
  OnRefresh.invoke();
}

void UsersPathMainMenuButtons::CheckDnaButton() {
  if (PlayerData::DataPlanets) Show(quickbuyButton.get(), true);
}

void UsersPathMainMenuButtons::CheckCreaturesStore() {
  MainMenuButton* button = creatureStoreMainMenuButton.get();
  if (!PlayerData::DataPlanets || !button) return;
  const int a = OpenedOnPlanetZero();
  // Shown from the third opened creature on planet 0; below that the badge is left as it was,
  // since the button is hidden.
  Show(button, a > 2);
  if (a < 3) return;
  // Cleared first, so a badge whose reason has passed does not linger when none of the cases below
  // applies.
  button->SetNotificationState(P::Off, "");
  PlayerStatisticDataWrapper& statistics = *PlayerData::DataStatistic;
  PlayerProgressDataWrapper& progress = *PlayerData::DataProgress;
  // The strongest hint comes first and returns: a store never opened, or its chest not yet seen
  // once the unlock counter has reached 2.
  if (statistics.CountOpenedCatsShop() == 0 ||
      (!statistics.HasSeenChestInCreatureStore() && progress.LootboxUnlockCounter() >= 2)) {
    button->SetNotificationState(P::Glow, "");
    return;
  }
  if (progress.IsTypeTutorialScenarioPassed(TypeTutorialScenario::BuyForDiamonds) &&
      !progress.VisitedShopAfterTutorial()) {
    button->SetNotificationState(P::Low, "!");
    return;
  }
  const int b = progress.LootboxUnlockCounter();
  PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanetByIndex(0);
  const int c = first ? first->PlanetProgressData->GetNumberOpenedCreatures() : 0;
  bool counting = false;
  // The number of unseen creatures is shown only when no lootbox hint applies. With b = 1 and c =
  // 5 it counts at once. With b = 2, or with c = 8, an unused free lootbox gives "!", and so do 15
  // diamonds in hand; only failing both does it count.
  if (b < 2 && c < 8) {
    counting = true;
  } else if (!progress.HasUsedFreeLootbox()) {
    button->SetNotificationState(P::Low, "!");
  } else if (PlayerData::DataResources && PlayerData::DataResources->IsEnoughtMoneyForRemove(15, TypeMoney::Diamond)) {
    button->SetNotificationState(P::Low, "!");
  } else {
    counting = true;
  }
  if (!counting) return;
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  const auto states = planet->PlanetProgressData->GetArrayStatesOfShowingCreaturesInStore();
  // A false entry is a creature not yet shown in the store, so three of them give the badge "3",
  // and none leaves it off.
  const auto unseen = std::count(states.begin(), states.end(), false);
  if (unseen >= 1) button->SetNotificationState(P::Low, std::to_string(unseen));
}

void UsersPathMainMenuButtons::CheckUpgradesStore() {
  MainMenuButton* button = upgradesStoreMainMenuButton.get();
  if (!PlayerData::DataPlanets || !button) return;
  // Needs at least seven opened creatures on planet 0 and one change of region; either alone keeps
  // the button hidden.
  const bool shown = OpenedOnPlanetZero() > 6 && PlayerData::DataStatistic->CountChangeRegions() > 0;
  Show(button, shown);
  if (!shown) return;
  button->SetNotificationState(P::Off, "");
  if (PlayerData::DataStatistic->CountOpenedUpgradeShop() == 0) {
    button->SetNotificationState(P::Glow, "");
    return;
  }
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  const PlanetData& record = PlanetsDB::Current().GetPlanetByID(planet->GetIdPlanet());
  const ImprovementsDB& catalogue = ImprovementsDB::Current();
  int affordable = 0;
  int unseen = 0;
  // Walks the enum by number, so the improvements to be considered must lie between these two
  // enumerators, and a new one outside them would be ignored.
  for (int id = static_cast<int>(TypeImprovement::CreatingCapsuleTime);
       id <= static_cast<int>(TypeImprovement::CapsuleRegion4); ++id) {
    const auto type = static_cast<TypeImprovement>(id);
    if (std::find(record.AllowedUpgrades.begin(), record.AllowedUpgrades.end(), type) == record.AllowedUpgrades.end())
      continue;
    ImprovementDataItemWrapper* improvement =
        planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(type);
    if (!improvement || !improvement->IsAccessibleAndEnoughtMerges()) continue;
    // An improvement not yet bought is offered at its present level, a bought one at the level
    // above: unbought at level 0 looks up 0, bought at level 2 looks up 3.
    const int next = improvement->Level() + (improvement->IsBoughtForUsing() ? 1 : 0);
    // An improvement past its top level counts neither as affordable nor as unseen.
    if (next > catalogue.GetMaxLevel(type)) continue;
    if (const ImprovementLevelInfo* level = catalogue.GetImprovementLevelInfo(type, next))
      if (PlayerData::DataResources && PlayerData::DataResources->IsEnoughtMoneyForRemove(
                                           Balance::GetUpgradePrice(planet->GetIdPlanet(), *level), level->TypeMoney))
        ++affordable;
    // Counted whether or not the player can pay for it.
    if (!improvement->IsShowed()) ++unseen;
  }
  // Unseen improvements outrank affordable ones. The affordable count is shown only when it
  // differs from the remembered one: with 2 remembered, 2 affordable gives no badge and 3 gives
  // "3".
  if (unseen > 0)
    button->SetNotificationState(P::High, "");
  else if (affordable > 0 && affordable != UpgradeShopPopup::HasSeenNotifications)
    button->SetNotificationState(P::Low, std::to_string(affordable));
}

void UsersPathMainMenuButtons::CheckCollection() {
  MainMenuButton* button = collectionsMainMenuButton.get();
  if (!PlayerData::DataPlanets || !button) return;
  const int a = OpenedOnPlanetZero();
  // Shown from the sixth opened creature on planet 0.
  Show(button, a > 5);
  if (a < 6) return;
  button->SetNotificationState(P::Off, "");
  if (PlayerData::DataStatistic->GetData().CountOpenedWiki == 0) {
    button->SetNotificationState(P::Glow, "");
    return;
  }
  PlanetItemWrapper* planet = CurrentPlanet();
  const bool eventReward = planet && PlanetsDB::Current().IsEventRewardPlanet(planet->GetIdPlanet());
  const TypeRace race = planet ? PlanetsDB::Current().GetPlanetByID(planet->GetIdPlanet()).Race : TypeRace::Simple;
  int n = 0;
  // On an event reward planet only rewards of that planet's race count; elsewhere, or without a
  // current planet, those of all races do.
  for (const auto& item : PlayerData::DataProgress->CreatureCollection().GetCreatureCollectionItems())
    if (item && item->HasReward && (!eventReward || item->Race == race)) ++n;
  if (n > 0) button->SetNotificationState(P::Low, std::to_string(n));
}

void UsersPathMainMenuButtons::CheckSpaceMapButton() {
  MainMenuButton* button = spaceMapMainMenuButton.get();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!button || !planet) return;
  PlayerProgressDataWrapper& progress = *PlayerData::DataProgress;
  const int a = planet->PlanetProgressData->GetNumberOpenedRegions();
  const int region = planet->GetIdCurrentRegion();
  if (ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond)) {
    SpaceAndDiamondModel* model = SpaceAndDiamond();
    button->SetNotificationState(P::Off, "");
    // Visibility follows this saved flag and not the present region, so the button stays visible
    // after the player moves on.
    if (a >= 2 && region == 1) progress.SetSeenSpaceMapButton();
    const bool reachable = a >= 3;
    // The block is lifted before it is read below, so standing in region 2 with three regions
    // opened unlocks the button in this same refresh.
    if (reachable && region == 2 && model) model->SpaceBlock(false);
    const bool blocked = model && model->SpaceBlock();
    button->SetLockImage(blocked);
    Show(button, progress.HasSeenSpaceMapButton());
    if (reachable && !progress.HasSeenSpaceMap() && !blocked) button->SetNotificationState(P::High, "");
    return;
  }
  Show(button, progress.HasSeenSpaceMapButton());
  // Outside the experiment the flag is first set in region 2 with at least three regions opened,
  // and the button has to be shown again because the call above used the old value.
  if (a > 2 && !progress.HasSeenSpaceMapButton() && region == 2) {
    progress.SetSeenSpaceMapButton();
    Show(button, true);
  }
  button->SetNotificationState(P::Off, "");
  if (PlayerData::DataStatistic->GetData().SpaceMapOpenedTimes > 0) {
    // Once the map has been opened, the badge means that no mission is running: there is no
    // mission timer, or it is done.
    std::shared_ptr<TimerObject> mission = TimeController::Instance().GetTimer(TypeTimer::MissionTimer);
    if (!mission || mission->IsDone) button->SetNotificationState(P::High, "");
  } else {
    button->SetNotificationState(P::Glow, "");
  }
}

void UsersPathMainMenuButtons::SpaceMapTimerHandler(bool missionDone) {
  // Raises the badge at once when the timer ends, without waiting for a Refresh.
  if (missionDone && spaceMapMainMenuButton) spaceMapMainMenuButton->SetNotificationState(P::High, "");
}
