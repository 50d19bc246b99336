#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/data/TimerObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "kit/ISpaceMap.h"
#include "kit/widgets/MainMenuButton.h"
#include "planets/GameEventPlanetsZone.h"
#include "planets/PlanetsController.h"
#include "planets/ZoomAnimation.h"

// The space map: every planet on a scrollable map above the main game, bought and visited from here, with the
// space station, the event worlds' corner and the diamond sinks' ships. It opens by zooming out of the planet and
// closes by zooming into the chosen one; an input blocker holds taps off while either runs.
class SpaceMap : public engine::Component, public ISpaceMap {
  ENGINE_COMPONENT(SpaceMap, "Planets.SpaceMap")

 public:
  // The template the GUI controller makes the map from.
  static void RegisterTemplate();

  // The real-time pause after the planet's release and between two looks at a loading planet.
  static constexpr float WaitStep = 0.1f;
  static constexpr float ScrollToCurrentTime = 0.3f;
  static constexpr float ScrollToSelectedTime = 1;
  static constexpr float ScrollToEventTime = 0.5f;
  static constexpr float ScrollToEventsCornerTime = 0.4f;
  static constexpr float PlanetPurchaseDelay = 1.8f;

  engine::Handle<PlanetsController> planetsController;
  engine::Handle<GameEventPlanetsZone> gameEventPlanetsZone;
  engine::Handle<engine::GameObject> timerContainer;
  engine::Handle<engine::Text> timerText;
  engine::Handle<MainMenuButton> spaceStationButton;
  engine::Handle<engine::Transform> spaceStation;
  engine::Handle<engine::GameObject> missionsGlow;
  engine::Handle<engine::ScrollRect> spaceScroller;
  engine::Handle<engine::RectTransform> spaceScrollerContent;
  engine::Handle<ZoomAnimation> zoomAnimation;
  engine::Handle<engine::Canvas> spaceCanvas;
  engine::Handle<engine::CanvasScaler> spaceCanvasScaler;
  engine::Handle<engine::GraphicRaycaster> spaceGraphicRaycaster;
  engine::Handle<engine::ui::Image> blocker;
  // The diamond sinks' roulette ship, floating about its berth while the map is open; hidden until the player
  // has started a first mission.
  engine::Handle<engine::GameObject> spaceStoreButton;
  std::array<std::optional<engine::Sprite>, 2> rouletteArrowSprites;
  engine::Handle<engine::ui::Image> rouletteArrowImage;
  engine::Handle<engine::Transform> rouletteEngineImage;
  // Where the diamond sinks' panel sits (the roulette button and the trading ship).
  engine::Handle<engine::GameObject> sinksPanel;
  // Active while the map is open or closing.
  engine::Handle<engine::GameObject> mapObject;

  // ISpaceMap
  void Init() override;
  bool IsClosed() const override { return closing; }
  void Show(bool unloadPlanet) override;
  void EnableSpaceCanvas() override { SetCanvas(true); }
  void DisableSpaceCanvas() override { SetCanvas(false); }
  engine::Event<>& OnOpenEvent() override { return openEvent; }
  engine::Event<>& OnCloseEvent() override { return closeEvent; }
  engine::GameObject* GetSinksButtonsParent() override { return sinksPanel.get(); }

  void Refresh();
  void RefreshPlanets();
  // Zooms into the selected planet and closes.
  void Close();
  void ScrollToPosition(engine::Vector2 worldPosition, float time);
  void SelectPlanet(int id);
  void HardOpenPlanet(int id) { SelectPlanet(id); }
  void SelectEventPlanet(int world, engine::Vector2 planetPosition);

  // The map's controls.
  void ClickNebula();
  void ClickStation();
  void ClickGlobalLeaderboards();
  void OpenEventsCalendar();

  bool IsBlocked() const { return blocker && blocker->enabled(); }
  bool IsResourcesLoaded() const { return isResourcesLoaded; }
  int GetIdSelectedPlanet() const { return idSelectedPlanet; }

  void fixed_update() override;
  void on_destroy() override;

 private:
  void SetCanvas(bool on);
  void StartShowing(bool unloadPlanet);
  void RestBelowTopBar();
  void FinishOpening(bool unloadPlanet);
  void PlanetReleased();
  void PlanetLoaded();
  void PlanetFailed();
  void MakePlanetCurrent();
  void WaitForPlanet();
  void FinishClosing();
  void StartStationPulse();
  void StopStationPulse();
  void StartShipAnimation();
  void StopShipAnimation();
  void StartArrowBlink();
  void StopArrowBlink();
  void ListenToPopups();
  void StopListeningToPopups();
  void StopListeningToResources();

  engine::Event<> openEvent;
  engine::Event<> closeEvent;
  std::shared_ptr<TimerObject> missionTimer;
  bool closing = true;
  int idSelectedPlanet = -1;
  bool firstShowingInSession = true;
  bool isResourcesLoaded = true;
  // A travel waits for the selected planet's bundles.
  bool awaitingPlanet = false;
  // The opening waits for the old planet's bundles to be released.
  bool awaitingRelease = false;
  engine::Tween stationPulse;
  engine::Tween arrowBlink;
  engine::Tween stationPulseRestart;
  engine::Subscription released, planetLoaded, planetFailed;
  // While the map is open: it refreshes once the last popup closes.
  engine::Subscription popupsChanging;
};
