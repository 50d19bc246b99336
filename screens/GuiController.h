#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/BackGroundChangerScript.h"
#include "core/data/TypeAdWarning.h"
#include "core/data/TypeMoney.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "kit/IMainScreen.h"
#include "kit/ISpaceMap.h"
#include "kit/effects/DiamondPanelGlare.h"
#include "screens/MainGameWindow.h"
#include "screens/hud/TopPanelInfo.h"
#include "screens/menu/MainMenuButtonsController.h"
#include "screens/menu/UsersPathMainMenuButtons.h"

// The hub of the main scene's interface: it owns the main window, the top bar, the board's background and the
// space map, blocks the top bar under popups, asks before quitting, opens the new-creature and new-level
// popups, and runs a change of region with the events the board and the rest act on.
class GuiController : public engine::Component, public IMainScreen {
  ENGINE_COMPONENT(GuiController, "GuiScripts.GuiController")

 public:
  static GuiController* Instance() { return instance.get(); }

  // Scene references.
  engine::Handle<MainGameWindow> mainGameWindow;
  engine::Handle<MainMenuButtonsController> mainMenuButtonsController;
  engine::Handle<TopPanelInfo> topPanel;
  engine::Handle<engine::GameObject> blockPanelOfMainCanvas;
  engine::Handle<engine::GameObject> blockPanelOfTopbarCanvas;
  engine::Handle<BackGroundChangerScript> backGroundChangerScript;
  engine::Handle<DiamondPanelGlare> diamondGlareAnimation;
  engine::Handle<engine::Canvas> mainCanvas;
  engine::Handle<engine::CanvasScaler> mainCanvasScaler;
  engine::Handle<engine::GraphicRaycaster> mainGraphicRaycaster;
  engine::Handle<engine::Canvas> BGCanvas;
  engine::Handle<engine::CanvasScaler> BGCanvasScaler;
  // The board's objects; hidden while the space map is open.
  engine::Handle<engine::GameObject> mainGameObjects;
  // The board's indicators (capsule, region bubble); off with the main canvases.
  engine::Handle<engine::Canvas> boardHudCanvas;

  void awake() override;
  void start() override;
  void on_destroy() override;

  // Once per main scene: the main scene's controller calls it in its order.
  void Init();

  TopPanelInfo* GetTopPanel() const override { return topPanel.get(); }
  MainMenuButtonsController* GetMainMenuButtonsController() const { return mainMenuButtonsController.get(); }
  // Logs an error and answers null before Init made it.
  UsersPathMainMenuButtons* GetUsersPathMainMenuButtons() const;
  MainGameWindow* GetMainGameWindow() const override { return mainGameWindow.get(); }
  ISpaceMap* GetSpaceMap() const { return spaceMap; }

  void SetBlockOfMainCanvas(bool value, bool canClickGameObjects) override;
  void SetBlockOfPopupCanvas(bool /*value*/) {}
  void StartChangeRegion(int idRegion) override;
  void Refresh(bool withRefreshingRegion) override;
  void SetEnableMainCanvases(bool value) override;
  void EnableSpaceCanvas() override;
  void DisableSpaceCanvas();
  void OpenSpaceScreen(bool unloadPlanet) override;
  bool IsSpaceMapClosed() const override { return !spaceMap || spaceMap->IsClosed(); }
  void OpenAdsLockedPopup(TypeAdWarning type) override;
  void OpenTakeDiamondGoods(double count, TypeMoney typeMoney, const std::string& id, std::function<void()> callBack,
                            bool blockTopbar) override;
  void OpenUpgradesStorePopup() override;
  void OpenMissionPopup() override;
  void SetActiveTopBar(bool value) override;
  void RefreshUsersPathButtons() override;
  void SetMenuTakesTouches(bool value) override;

 private:
  void TellTheBoard();
  void ListenToTheBoard();
  void PlanetStartChangingHandler();
  void PlanetFinishChangingHandler();
  void LevelUpHandler(int level);
  void NewCreatureHandler(int idCat);
  void ArmForcedInterstitial(int idCat);
  void BlockHandler();
  void BackPressHandler();
  void ShowFirstBackground();
  void RefreshMenuBadges();
  void GlareHandler();
  void DropPlanetHandlers();

  static inline engine::Handle<GuiController> instance;
  ISpaceMap* spaceMap = nullptr;
  engine::Handle<engine::GameObject> spaceMapObject;
  std::unique_ptr<UsersPathMainMenuButtons> usersPathMainMenuButtons;
  bool inited = false;
  // Once: the first background waits for the planet's art.
  engine::Subscription resourcesLoaded;
};
