#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "kit/widgets/MainMenuButton.h"
#include "screens/menu/QuickBuyButton.h"

class PlanetItemWrapper;

// Which bottom-menu buttons the player has earned so far and what their badges say, from the save. Made by the
// GUI controller right after the menu; it recomputes only on Refresh, on a done mission timer and, for the
// quick-buy button, on the first planet's first creatures.
class UsersPathMainMenuButtons {
 public:
  UsersPathMainMenuButtons();
  ~UsersPathMainMenuButtons();
  UsersPathMainMenuButtons(const UsersPathMainMenuButtons&) = delete;
  UsersPathMainMenuButtons& operator=(const UsersPathMainMenuButtons&) = delete;

  // After every Refresh (the money panel's shop badge follows it).
  engine::Event<> OnRefresh;

  void Refresh();
  void CheckDnaButton();
  void CheckCreaturesStore();
  void CheckUpgradesStore();
  void CheckCollection();
  void CheckSpaceMapButton();

 private:
  static void Show(MainMenuButton* button, bool value);
  void SpaceMapTimerHandler(bool missionDone);

  engine::Handle<MainMenuButton> spaceMapMainMenuButton;
  engine::Handle<MainMenuButton> creatureStoreMainMenuButton;
  engine::Handle<MainMenuButton> upgradesStoreMainMenuButton;
  engine::Handle<MainMenuButton> collectionsMainMenuButton;
  engine::Handle<QuickBuyButton> quickbuyButton;
  bool holdImportant = false;
  // The planet whose new-creature event carries the quick-buy check.
  PlanetItemWrapper* quickBuyPlanet = nullptr;
};
