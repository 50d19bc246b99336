#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/widgets/MainMenuButton.h"
#include "screens/menu/QuickBuyButton.h"

// The bottom menu as its template makes it: five buttons (and a spare the game never reads).
class BaseMainMenuButtons : public engine::Component {
  ENGINE_COMPONENT(BaseMainMenuButtons, "GuiScripts.BaseMainMenuButtons")

 public:
  static constexpr const char* TemplatePath = "UI/MainMenuButtons";
  // The bar's height on the 1080 x 1920 reference screen.
  static constexpr float Height = 230;

  engine::Handle<MainMenuButton> SpaceMapMainMenuButton;
  engine::Handle<MainMenuButton> CreatureStoreMainMenuButton;
  engine::Handle<MainMenuButton> UpgradesStoreMainMenuButton;
  engine::Handle<MainMenuButton> CollectionsMainMenuButton;
  engine::Handle<QuickBuyButton> DNAMainMenuButton;
  engine::Handle<MainMenuButton> FakeMainMenuButton;

  MainMenuButton* GetSpaceMapButton() const { return SpaceMapMainMenuButton.get(); }
  MainMenuButton* GetCreatureStoreButton() const { return CreatureStoreMainMenuButton.get(); }
  MainMenuButton* GetUpgradesStoreButton() const { return UpgradesStoreMainMenuButton.get(); }
  MainMenuButton* GetCollectionsButton() const { return CollectionsMainMenuButton.get(); }
  QuickBuyButton* GetQuickBuyButton() const { return DNAMainMenuButton.get(); }

  // The menu's template (art, badges, the buttons' actions); registered once per engine run.
  static void RegisterTemplate();
};
