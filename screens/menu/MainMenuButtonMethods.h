#pragma once

#include "engine/core/Component.h"

// What the bottom menu's buttons do.
class MainMenuButtonMethods : public engine::Component {
  ENGINE_COMPONENT(MainMenuButtonMethods, "GuiScripts.MainMenuButtonMethods")

 public:
  // While the experiment "SpaceAndDiamond" keeps the map locked: the locked notice instead.
  void OpenSpaceScreen();
  void OpenCreaturesStorePopup();
  // The event reward planet's own collection on such a planet, the encyclopedia elsewhere.
  void OpenCollectionPopup();
  void OpenUpgradesStorePopup();
  void OpenBoostersStorePopup();
  // The quick-buy button of the same menu.
  void BuyQuickCreature();
};
