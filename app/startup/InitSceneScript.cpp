#include "app/startup/InitSceneScript.h"

#include "core/cloud/SocialServicesInitializer.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "goals/SocialNetworkModel.h"
#include "kit/sound/MainMusicController.h"
#include "kit/sound/TapSourceSingleton.h"
#include "platform/InstallReferrerStandIn.h"
#include "services/ReportController.h"

void InitSceneScript::awake() {
  // The engine has no quality tiers, frame-rate cap or sleep timeout to set.
  SocialNetworkModel::Initialize();
  ReportController::SubscribeToEngineLog();
  // Asked once per install, well before the analytics report where the player came from.
  platform::InstallReferrerStandIn::instance().Fetch();
}

void InitSceneScript::start() { start_routine(StartLoading()); }

engine::Routine InitSceneScript::StartLoading() {
  co_await engine::WaitForSeconds{StartDelay};
  SocialServicesInitializer::Init();
  MainMusicController::Init();
  TapSourceSingleton::Init();
  ResourcesManager::Init();
  engine::Log::info("Start loading 'Loading' scene");
  auto operation = engine::SceneManager::load_scene_async("Loading");
  if (operation) co_await operation;
}
