/*
 * Decides when the flying chest takes off and what unlocks it. Build makes the object and puts a
 * visibility watcher on its renderer; start then chooses between a fixed first delay and waiting
 * for merges. From there fixed_update launches a flight when a video is loaded, the delay has run
 * out and the shared pause is over. lastTime moves at launch and again at landing, so the next
 * delay counts from the later of the two.
 */
#include "economy/sinks/VAChestGameObject.h"

#include "board/CatController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/sinks/VAChestPopup.h"
#include "engine/core/GameObject.h"
#include "engine/services/Random.h"
#include "kit/IMainScreen.h"
#include "services/QorvexaLocator.h"

namespace {
double Now() { return TimeController::Instance().GetCurrentTime(); }

// Creatures 3 and 4, or two 4s, on the field: far enough on for the chest.
bool FarEnoughOn() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return false;
  const int fours = planet->PlanetResourceData->GetCountCreaturesById(4);
  return (fours >= 1 && planet->PlanetResourceData->GetCountCreaturesById(3) >= 1) || fours >= 2;
}
}  // namespace

VAChestGameObject* VAChestGameObject::Build() {
  engine::GameObject* object = engine::GameObject::create("VAChest");
  auto* chest = object->add_component<VAChestGameObject>();
  chest->BuildParts();
  chest->rendererWatcher = engine::Handle<VisibleOfRendererWatcher>(
      chest->renderer->game_object()->add_component<VisibleOfRendererWatcher>());
  return chest;
}

void VAChestGameObject::start() {
  instance = engine::Handle<VAChestGameObject>(this);
  // Hidden, and lastTime is now.
  Land();
  engine::Handle<VAChestGameObject> self(this);
  if (IMainScreen* gui = IMainScreen::Instance())
    subscribe(gui->EndChangeRegionEvent, [this] {
      // A chest out of view is left alone; one in view when the region change ends is landed,
      // which restarts its wait.
      if (rendererWatcher && rendererWatcher->isVisible) ResetChest();
    });
  if (PlayerData::DataStatistic && PlayerData::DataStatistic->GetNowSession() > 1) {
    delayTime = FirstDelaySeconds;
    readyToUse = true;
  } else {
    readyToUse = false;
    CatController::CatsMergedEvent.add(this, [self](int32_t) {
      if (self) self->MergedHandler();
    });
  }
}

void VAChestGameObject::MergedHandler() {
  if (readyToUse || !FarEnoughOn()) return;
  // The handler takes itself off the event, so later merges no longer count creatures.
  CatController::CatsMergedEvent.remove_all_of(this);
  // delayTime is still 0 here, so the first flight waits for a video and the shared pause but for
  // no delay of its own.
  readyToUse = true;
}

void VAChestGameObject::fixed_update() {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  if (!ads || !ads->IsRewardedVideoLoaded() || !readyToUse || IsFlying()) return;
  ITimeController& time = TimeController::Instance();
  auto pause = time.GetTimer(TypeTimer::UpgradeCreatureAndChestDelay);
  if (pause && !pause->IsDone) return;
  const double now = Now();
  if (!(now - lastTime > delayTime)) return;
  Fly();
  lastTime = now;
  // The range is in minutes and delayTime in seconds: a roll of 3.5 gives 210.
  delayTime = engine::Random::instance().range(MinDelayMinutes, MaxDelayMinutes) * 60;
  // Reaching this line with a timer means it is done; it is removed before one of the same type is
  // created.
  if (pause) time.DestroyTimer(pause);
  time.CreateTimer(TypeTimer::UpgradeCreatureAndChestDelay, SharedPauseSeconds);
}

void VAChestGameObject::Fly() {
  lastTime = Now();
  StartFlight();
}

void VAChestGameObject::Landed() { lastTime = Now(); }

void VAChestGameObject::OpenOffer() { VAChestPopup::Open(); }

void VAChestGameObject::on_destroy() {
  FlyingVideoChest::on_destroy();
  CatController::CatsMergedEvent.remove_all_of(this);
}
