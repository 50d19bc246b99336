/*
 * Runs the space map from opening to departure. Show lays the map out and zooms out over the main
 * game, releasing the old planet's resources if asked; SelectPlanet loads a planet and zooms in on
 * it until FinishClosing hides the map. Event worlds leave by their own path in SelectEventPlanet.
 * The closing flag is true while the map is shut and lets Show start only then, so Init, which
 * sets it, comes first. The flags awaitingRelease, awaitingPlanet and isResourcesLoaded join the
 * animations to resource events that may come early, late or during the request itself.
 */
#include "planets/SpaceMap.h"

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/ResourcesManager.h"
#include "core/time/TimeController.h"
#include "economy/NewCurrencySinksHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/ITopPanel.h"
#include "kit/helpers/TimeLeft.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/popups/PopupSystem.h"
#include "planets/NebulaInfoPopup.h"
#include "planets/SpaceMapEvents.h"
#include "planets/SpaceMapServices.h"

namespace {

// Owner key of the wait for the first mission that shows the ships.
const char sinksOwner = 0;

// No timer and a finished timer both mean that no mission is running.
bool MissionRunning(const std::shared_ptr<TimerObject>& timer) { return timer && !timer->IsDone; }

std::shared_ptr<TimerObject> MissionTimer() { return TimeController::Instance().GetTimer(TypeTimer::MissionTimer); }

// Both arguments are taken by value, because the coroutine goes on using them after the caller has
// returned.
engine::Routine AfterRealSeconds(float seconds, std::function<void()> then) {
  co_await engine::WaitForSecondsRealtime{seconds};
  then();
}

}  // namespace

void SpaceMap::Init() {
  if (spaceCanvas) spaceCanvas->world_camera = engine::Handle<engine::Camera>(engine::Camera::main());
  // Marks the map as shut, which Show requires.
  closing = true;
  if (mapObject) mapObject->set_active(false);
  SetCanvas(false);
  engine::Handle<SpaceMap> self(this);
  if (gameEventPlanetsZone)
    gameEventPlanetsZone->Init([self](int world, engine::Vector2 position) {
      if (self) self->SelectEventPlanet(world, position);
    });
  if (NewCurrencySinksHelper::IsExperimentActive() && spaceStoreButton) {
    if (PlayerData::DataProgress && PlayerData::DataProgress->HasStartedFistMission()) {
      spaceStoreButton->set_active(true);
    } else if (IPopupController* popups = PopupSystem::Instance()) {
      // The first mission has not started, so the button waits: each change in the number of
      // popups checks again, and the listener takes itself off once the button may show. The
      // static key lets it be removed without touching other listeners.
      popups->OnAmountActivePopupsChangingEvent().add(&sinksOwner, [self] {
        if (!self || !PlayerData::DataProgress || !PlayerData::DataProgress->HasStartedFistMission()) return;
        if (self->spaceStoreButton) self->spaceStoreButton->set_active(true);
        if (IPopupController* now = PopupSystem::Instance())
          now->OnAmountActivePopupsChangingEvent().remove_all_of(&sinksOwner);
      });
    }
  }
}

void SpaceMap::SetCanvas(bool on) {
  if (spaceCanvas) spaceCanvas->set_enabled(on);
  if (spaceCanvasScaler) spaceCanvasScaler->set_enabled(on);
  if (spaceGraphicRaycaster) spaceGraphicRaycaster->set_enabled(on);
}

void SpaceMap::Show(bool unloadPlanet) {
  // A second call while the map is open, or still on its way out, is ignored.
  if (!closing) return;
  if (gameEventPlanetsZone) gameEventPlanetsZone->Refresh();
  closing = false;
  if (PlayerData::DataPlanets) PlayerData::DataPlanets->StartOpenSpaceScreen();
  engine::Handle<SpaceMap> self(this);
  // The back key takes the way back to the planet the player is on, as the map's Back button does.
  BackPressHandler::AddCloser(this, [self] {
    if (self && PlayerData::DataPlanets) self->SelectPlanet(PlayerData::DataPlanets->GetIdCurrentPlanet());
  });
  if (planetsController)
    planetsController->Initialize([self](int id) {
      if (self) self->SelectPlanet(id);
    });
  missionTimer = MissionTimer();
  if (timerContainer) timerContainer->set_active(MissionRunning(missionTimer));
  ListenToPopups();
  // Laid out before the scroll reads where the current planet is.
  if (mapObject) mapObject->set_active(true);
  RefreshPlanets();
  if (unloadPlanet && planetsController && PlayerData::DataPlanets) {
    // The buttons may have been made just now, so the layout is brought up to date before a
    // position is read from it.
    engine::RectTransform::force_update_canvases();
    ScrollToPosition(planetsController->GetPlanetPosition(PlayerData::DataPlanets->GetIdCurrentPlanet()),
                     ScrollToCurrentTime);
  }
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().SpaceMapOpenedTimes;
  StartShowing(unloadPlanet);
  // Has to follow StartShowing: that starts the arrow blinking, and this stops it again when a
  // mission is running.
  Refresh();
}

void SpaceMap::StartShowing(bool unloadPlanet) {
  if (mapObject) mapObject->set_active(true);
  RestBelowTopBar();
  StartArrowBlink();
  StartShipAnimation();
  // No dragging while the zoom runs; it comes back when the opening is finished.
  if (spaceScroller) spaceScroller->dragging_enabled = false;
  // The first opening in a session sets the zoom's starting state by hand: content at x 0, objects
  // transparent and the map at the zoom factor.
  if (firstShowingInSession) {
    firstShowingInSession = false;
    if (spaceScrollerContent) {
      engine::Vector2 position = spaceScrollerContent->anchored_position();
      position.x = 0;
      spaceScrollerContent->set_anchored_position(position);
    }
    if (zoomAnimation) {
      if (zoomAnimation->objectsCanvasGroup) zoomAnimation->objectsCanvasGroup->alpha = 0;
      zoomAnimation->SetMapScale(zoomAnimation->GetZoomFactor());
    }
  }
  if (!zoomAnimation) return;
  engine::Handle<SpaceMap> self(this);
  zoomAnimation->ZoomOut(
      [self, unloadPlanet] {
        if (self) self->FinishOpening(unloadPlanet);
      },
      [self] {
        if (!self) return;
        // The main game is covered now.
        if (IMainScreen* gui = IMainScreen::Instance()) gui->SetEnableMainCanvases(false);
        engine::RectTransform::force_update_canvases();
        self->openEvent.invoke();
      });
}

void SpaceMap::RestBelowTopBar() {
  IMainScreen* gui = IMainScreen::Instance();
  ITopPanel* top = gui ? gui->GetTopPanel() : nullptr;
  engine::Transform* barTransform = top ? top->GetTopBar() : nullptr;
  auto* bar = barTransform ? barTransform->game_object()->get_component<engine::RectTransform>() : nullptr;
  auto* view = spaceScroller ? spaceScroller->game_object()->get_component<engine::RectTransform>() : nullptr;
  if (!bar || !view) return;
  // The bar's height is read below, so pending layout changes are applied first.
  engine::RectTransform::force_update_canvases();
  // The view ends where the bar begins, so the map's top rests under the bar at every zoom; what scrolls still
  // passes behind the bar. The bar's canvas is scaled from the same reference screen as the map's.
  view->set_pivot({0.5f, 0});
  // A bar 120 high gives a size delta of -120. As the pivot is on the bottom edge, the view is
  // shortened at the top.
  view->set_size_delta({0, -bar->rect().height});
  view->set_anchored_position({0, 0});
}

void SpaceMap::FinishOpening(bool unloadPlanet) {
  // Nothing is to be released, so the map can be used at once.
  if (!unloadPlanet) {
    if (zoomAnimation) zoomAnimation->FinalizeZoomOut();
    if (spaceScroller) spaceScroller->dragging_enabled = true;
    if (blocker) blocker->set_enabled(false);
    if (IMainScreen* gui = IMainScreen::Instance()) gui->SetActiveTopBar(true);
    return;
  }
  // Flag and subscription are in place before the request, so a release announced during the call
  // is not missed.
  awaitingRelease = true;
  released = ResourcesManager::PlanetResourcesUnloadedEvent.subscribe([this] { PlanetReleased(); });
  ResourcesManager::UnloadOldPlanetResources();
  // Nothing of the planet was open to release: it is released already.
  if (!ResourcesManager::IsUnloadingPlanet()) PlanetReleased();
}

void SpaceMap::PlanetReleased() {
  // The event and the direct call in FinishOpening can both arrive; the flag lets only the first
  // one through.
  if (!awaitingRelease) return;
  awaitingRelease = false;
  released.reset();
  engine::Handle<SpaceMap> self(this);
  start_routine(AfterRealSeconds(WaitStep, [self] {
    if (!self) return;
    if (self->zoomAnimation) self->zoomAnimation->FinalizeZoomOut();
    // Cleared before the blocker goes, so a trip chosen afterwards waits for its own planet and
    // not on the last trip's flag.
    self->isResourcesLoaded = false;
    if (self->spaceScroller) self->spaceScroller->dragging_enabled = true;
    if (self->blocker) self->blocker->set_enabled(false);
  }));
}

// Sets the station's look from the mission timer: glow and pulse before the first mission, a quiet
// station while one runs, a high notification when none does.
void SpaceMap::Refresh() {
  missionTimer = MissionTimer();
  const bool running = MissionRunning(missionTimer);
  if (timerContainer) timerContainer->set_active(running);
  if (spaceStationButton) spaceStationButton->SetNotificationState(PriorityNotification::Off, "");
  if (PlayerData::DataProgress && !PlayerData::DataProgress->HasStartedFistMission()) {
    if (missionsGlow) missionsGlow->set_active(true);
    // Refresh runs often; a pulse already going is left alone so that it does not jump back to its
    // start.
    if (!stationPulse.is_active()) {
      if (spaceStation) spaceStation->set_local_scale({1, 1, 1});
      StartStationPulse();
    }
  }
  if (running) {
    if (missionsGlow) missionsGlow->set_active(false);
    if (spaceStationButton) spaceStationButton->SetNotificationState(PriorityNotification::Off, "");
    StopStationPulse();
    StopArrowBlink();
  } else if (spaceStationButton) {
    spaceStationButton->SetNotificationState(PriorityNotification::High, "");
  }
  if (gameEventPlanetsZone) gameEventPlanetsZone->Refresh();
}

void SpaceMap::RefreshPlanets() {
  if (planetsController) planetsController->RefreshPlanets();
}

// Polls the mission timer and writes the time left. When it is done, Refresh turns the station
// back to its look without a mission.
void SpaceMap::fixed_update() {
  if (!missionTimer) return;
  if (missionTimer->IsDone) {
    missionTimer = nullptr;
    if (timerContainer) timerContainer->set_active(false);
    Refresh();
    return;
  }
  if (timerText)
    timerText->set_text(GameHelper::GetTimeStringLikeTimer(
        TimeLeft(TimeController::Instance().GetTimeLeft(*missionTimer)), true, true));
}

// Moves the content so that the given world point lands on the view's local origin, at once for
// time 0, otherwise eased.
void SpaceMap::ScrollToPosition(engine::Vector2 worldPosition, float time) {
  if (!spaceScroller || !spaceScrollerContent) return;
  engine::Transform& view = *spaceScroller->transform();
  const engine::Vector3 content = view.inverse_transform_point(spaceScrollerContent->transform()->position());
  const engine::Vector3 target = view.inverse_transform_point({worldPosition.x, worldPosition.y, 0});
  // Both points are in the view's space. With the content at (100, 0) and the target at (300, 50)
  // the end is (-200, -50): a shift of (-300, -50), which takes the target to (0, 0).
  const engine::Vector2 end{content.x - target.x, content.y - target.y};
  engine::Handle<engine::RectTransform> rect = spaceScrollerContent;
  // An earlier scroll still running would fight this one over the same position.
  engine::TweenManager::instance().kill_target(rect->instance_id());
  if (time == 0) {
    rect->set_anchored_position(end);
    return;
  }
  engine::tweens::to<engine::Vector2>([rect] { return rect ? rect->anchored_position() : engine::Vector2{}; },
                                      [rect](engine::Vector2 p) {
                                        if (rect) rect->set_anchored_position(p);
                                      },
                                      end, time)
      .with_target(rect->instance_id())
      .alive_while([rect] { return static_cast<bool>(rect); })
      .with_ease(engine::Ease::InOutQuad);
}

// Starts the trip to a planet. An ordinary planet zooms in while it loads; a reward planet stays
// on the map until its resources are there, since they can fail to arrive.
void SpaceMap::SelectPlanet(int id) {
  if (IsBlocked()) return;
  // Keeps further taps out until the trip ends or the load fails.
  if (blocker) blocker->set_enabled(true);
  idSelectedPlanet = id;
  const bool rewardPlanet = PlanetsDB::Current().IsEventRewardPlanet(id);
  // Set before the request, because the answer may come while LoadNewPlanetResources is still
  // running.
  awaitingPlanet = true;
  planetLoaded = ResourcesManager::PlanetResourcesLoadedEvent.subscribe([this] { PlanetLoaded(); });
  // Only a downloaded planet can fail; a main planet's own bundles are waited for.
  if (rewardPlanet) planetFailed = ResourcesManager::FailedLoadingEvent.subscribe([this] { PlanetFailed(); });
  ResourcesManager::LoadNewPlanetResources(id);
  // Everything was open already: no answer will come.
  if (awaitingPlanet && !ResourcesManager::IsSomethingLoading()) PlanetLoaded();
  if (rewardPlanet) return;
  // The zoom runs while the bundles load; the close waits for them.
  if (planetsController) planetsController->HidePlanets();
  Close();
}

// Reached from the event or directly from SelectPlanet; the flag makes the second arrival do
// nothing.
void SpaceMap::PlanetLoaded() {
  if (!awaitingPlanet) return;
  awaitingPlanet = false;
  StopListeningToResources();
  // For an ordinary planet the closing is SelectPlanet's work, so only the flag that WaitForPlanet
  // polls has to be set.
  if (!PlanetsDB::Current().IsEventRewardPlanet(idSelectedPlanet)) {
    MakePlanetCurrent();
    return;
  }
  if (planetsController) planetsController->HidePlanets();
  // Done before Close, so WaitForPlanet finds the planet ready and the zoom ends without a pause.
  MakePlanetCurrent();
  Close();
}

// Subscribed to for reward planets only. Their zoom has not begun, so taking the blocker off is
// enough to give the map back.
void SpaceMap::PlanetFailed() {
  if (!awaitingPlanet) return;
  awaitingPlanet = false;
  StopListeningToResources();
  // The player stays on the map, free to try again; nothing was changed.
  ResourcesManager::UnloadOldPlanetResources();
  if (blocker) blocker->set_enabled(false);
}

void SpaceMap::MakePlanetCurrent() {
  StopListeningToResources();
  // The main screen is refreshed after this change, so it refreshes with the new planet as the
  // current one.
  if (PlayerData::DataPlanets) PlayerData::DataPlanets->SetCurrentPlanet(idSelectedPlanet);
  if (IMainScreen* gui = IMainScreen::Instance()) gui->Refresh(true);
  isResourcesLoaded = true;
}

void SpaceMap::StopListeningToResources() {
  planetLoaded.reset();
  planetFailed.reset();
}

void SpaceMap::Close() {
  // The flag itself is set only in FinishClosing, when the zoom is over and the map is hidden.
  if (closing) return;
  // On its way out: the back key goes to what is under it.
  BackPressHandler::RemoveCloser(this);
  StopShipAnimation();
  if (spaceScroller) spaceScroller->dragging_enabled = false;
  // Otherwise a popup closing during the zoom would refresh the map and could start the station's
  // pulse again.
  StopListeningToPopups();
  if (!zoomAnimation) return;
  engine::Handle<SpaceMap> self(this);
  zoomAnimation->ZoomIn({}, [self] {
    if (!self) return;
    // The main game is back on before the last part of the zoom, which FinalizeZoomIn runs once
    // the planet is ready.
    if (IMainScreen* gui = IMainScreen::Instance()) gui->SetEnableMainCanvases(true);
    self->WaitForPlanet();
  });
  // Runs alongside the zoom, so the map closes in on the chosen planet.
  if (planetsController) ScrollToPosition(planetsController->GetPlanetPosition(idSelectedPlanet), ScrollToSelectedTime);
}

// Looks at isResourcesLoaded again after each WaitStep of real time, and the map stays in its
// zoomed state until it is set.
void SpaceMap::WaitForPlanet() {
  if (!isResourcesLoaded) {
    engine::Handle<SpaceMap> self(this);
    start_routine(AfterRealSeconds(WaitStep, [self] {
      if (self) self->WaitForPlanet();
    }));
    return;
  }
  engine::Handle<SpaceMap> self(this);
  zoomAnimation->FinalizeZoomIn([self] {
    if (self) self->FinishClosing();
  });
}

void SpaceMap::FinishClosing() {
  StopStationPulse();
  StopArrowBlink();
  if (mapObject) mapObject->set_active(false);
  if (blocker) blocker->set_enabled(false);
  // Set before closeEvent, so a listener may call Show again straight away.
  closing = true;
  BackPressHandler::RemoveCloser(this);
  if (IMainScreen* gui = IMainScreen::Instance()) gui->Refresh(false);
  closeEvent.invoke();
  const int id = idSelectedPlanet;
  // Planet 0 and the event reward planets bring no narrative step.
  if (id != 0 && !PlanetsDB::Current().IsEventRewardPlanet(id))
    SpaceMapServices::ShowNarrativeStep(SpaceMapServices::PlanetPurchaseStep, PlanetPurchaseDelay);
}

// Only passes the choice on. The map starts to leave when the receiver calls the function it was
// given, which may be later, so the handle is checked first.
void SpaceMap::SelectEventPlanet(int world, engine::Vector2 planetPosition) {
  if (IsBlocked()) return;
  engine::Handle<SpaceMap> self(this);
  SpaceMapEvents::EventPlanetChosenEvent.invoke(world, [self, planetPosition] {
    if (!self || !self->zoomAnimation) return;
    if (IMainScreen* gui = IMainScreen::Instance()) gui->SetActiveTopBar(false);
    if (self->spaceScroller) self->spaceScroller->dragging_enabled = false;
    self->StopListeningToPopups();
    BackPressHandler::RemoveCloser(self.get());
    if (self->planetsController) self->planetsController->HidePlanets();
    // Skips WaitForPlanet, because no planet of the main game is being loaded on this way out.
    self->zoomAnimation->ZoomIn(planetPosition, [self] {
      if (!self) return;
      self->zoomAnimation->FinalizeZoomIn([self] {
        if (!self) return;
        // The event world shows instead of the main game, whose canvases stay off.
        self->StopStationPulse();
        self->StopArrowBlink();
        self->StopShipAnimation();
        if (self->mapObject) self->mapObject->set_active(false);
        if (self->blocker) self->blocker->set_enabled(false);
        self->closing = true;
        if (IMainScreen* gui = IMainScreen::Instance()) gui->Refresh(false);
        self->closeEvent.invoke();
      });
    });
    self->ScrollToPosition(planetPosition, ScrollToEventTime);
  });
}

void SpaceMap::ListenToPopups() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  popupsChanging = popups->OnAmountActivePopupsChangingEvent().subscribe([this] {
    IPopupController* now = PopupSystem::Instance();
    // A popup may have changed the mission or the planets, so the map refreshes once the last one
    // has closed, and only while it is visible.
    if (mapObject && mapObject->active_self() && now && now->GetAmountActivePopups() == 0) Refresh();
  });
}

void SpaceMap::StopListeningToPopups() { popupsChanging.reset(); }

void SpaceMap::StartStationPulse() {
  if (!spaceStation) return;
  engine::Transform& station = *spaceStation;
  auto pulse = engine::tweens::sequence();
  // One round takes 0.6 + 1 + 0.6 + 1.5 = 3.7 seconds: grow to 1.1, hold, shrink back, rest.
  pulse.append(engine::tweens::scale(station, 1.1f, 0.6f).with_ease(engine::Ease::InOutQuart))
      .append_interval(1)
      .append(engine::tweens::scale(station, 1.f, 0.6f).with_ease(engine::Ease::OutFlash))
      .append_interval(1.5f)
      .with_loops(-1);
  stationPulse = pulse.as_tween();
}

void SpaceMap::StopStationPulse() {
  stationPulse.kill();
  // A killed tween leaves the scale wherever it was, so it is put back by hand.
  if (spaceStation) spaceStation->set_local_scale({1, 1, 1});
}

void SpaceMap::StartShipAnimation() {
  if (!spaceStoreButton) return;
  // Puts the ship back in its berth, so a new flight starts from there and not from wherever the
  // last one stopped.
  StopShipAnimation();
  engine::Transform& ship = spaceStoreButton->transform();
  // There and back for ever, about the ship's berth.
  const auto flight = [](engine::Tween tween) {
    tween.with_ease(engine::Ease::InOutQuad).with_loops(-1, engine::LoopType::Yoyo);
  };
  // The sideways move takes 10 seconds there and back and the height 12, so the path shifts from
  // pass to pass and repeats after 60.
  flight(engine::tweens::move_local_x(ship, -200, 5));
  flight(engine::tweens::move_local_y(ship, 30, 6));
  flight(engine::tweens::rotate_z(ship, 10, 5));
  if (rouletteEngineImage) flight(engine::tweens::scale(*rouletteEngineImage, engine::Vector3{1, 1.6f, 1}, 1.5f));
}

void SpaceMap::StopShipAnimation() {
  if (!spaceStoreButton) return;
  engine::Transform& ship = spaceStoreButton->transform();
  engine::TweenManager::instance().kill_target(ship.instance_id());
  ship.set_local_position({0, 0, 0});
  ship.set_local_rotation_z(0);
  if (rouletteEngineImage) {
    // The engine flame's tween belongs to another transform, so ending the ship's tweens does not
    // reach it.
    engine::TweenManager::instance().kill_target(rouletteEngineImage->instance_id());
    rouletteEngineImage->set_local_scale({1, 1, 1});
  }
}

void SpaceMap::StartArrowBlink() {
  StopArrowBlink();
  if (!rouletteArrowImage) return;
  engine::Handle<SpaceMap> self(this);
  // Makes the callback for one frame of the arrow. It checks the map and the image each time,
  // since the sequence loops without end.
  const auto show = [self](std::size_t index) {
    return [self, index] {
      if (self && self->rouletteArrowImage) self->rouletteArrowImage->sprite = self->rouletteArrowSprites[index];
    };
  };
  auto blink = engine::tweens::sequence();
  // Half a second on each sprite, so one blink takes a second; the arrow rests on sprite 0.
  blink.append_interval(0.5f).append_callback(show(1)).append_interval(0.5f).append_callback(show(0)).with_loops(-1);
  arrowBlink = blink.as_tween();
}

void SpaceMap::StopArrowBlink() {
  arrowBlink.kill();
  if (rouletteArrowImage) rouletteArrowImage->sprite = rouletteArrowSprites[0];
}

void SpaceMap::ClickNebula() {
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<NebulaInfoPopup>();
}

void SpaceMap::ClickStation() {
  if (IMainScreen* gui = IMainScreen::Instance()) gui->OpenMissionPopup();
}

void SpaceMap::ClickGlobalLeaderboards() { SpaceMapEvents::GlobalLeaderboardsTappedEvent.invoke(); }

void SpaceMap::OpenEventsCalendar() {
  engine::Handle<SpaceMap> self(this);
  // The scroll to the event corner happens only if the receiver calls back, and by then the map
  // may be gone.
  SpaceMapEvents::EventsCalendarTappedEvent.invoke([self] {
    if (!self || !self->gameEventPlanetsZone) return;
    const engine::Vector3 p = self->gameEventPlanetsZone->transform()->position();
    self->ScrollToPosition({p.x, p.y}, ScrollToEventsCornerTime);
  });
}

void SpaceMap::on_destroy() {
  // The map can be destroyed while open, before Close has taken its back key handler off.
  BackPressHandler::RemoveCloser(this);
  if (IPopupController* popups = PopupSystem::Instance())
    popups->OnAmountActivePopupsChangingEvent().remove_all_of(&sinksOwner);
  stationPulse.kill();
  openEvent.clear();
  closeEvent.clear();
}
