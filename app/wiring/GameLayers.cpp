#include "app/wiring/GameLayers.h"

#include <string>

#include "board/BoardServices.h"
#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/cloud/GamesServices.h"
#include "core/resources/ResourcesManager.h"
#include "core/save/SideSaves.h"
#include "core/wrappers/CoinsPerSecond.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/Balance.h"
#include "economy/BoostersController.h"
#include "economy/StrangeChestController.h"
#include "engine/services/Config.h"
#include "events/framework/GameEventSystem.h"
#include "goals/AchievementController.h"
#include "goals/QuestsHelper.h"
#include "platform/EmbeddedServer.h"
#include "platform/GamesServicesStandIn.h"
#include "platform/RemoteBundlesRoute.h"
#include "platform/SavedGamesRoute.h"
#include "platform/TimestampRoute.h"
#include "services/ExperimentsSystem.h"
#include "services/ReportController.h"
#include "tutorial/TutorialController.h"
#include "ui/popups/DownloadingAssetsPopupOpener.h"

namespace app {

namespace {

// Owner key of every handler joined here, so joining again replaces them.
const char wiringOwner = 0;

// The stand-ins of the maker's time server and content host answer in-process; the game learns their addresses
// from Config, where a configuration file's "ApiHost" and "ContentHost" take their place.
void ConnectBuiltInServer() {
  platform::TimestampRoute::ensure_running();
  platform::RemoteBundlesRoute::ensure_running();
  engine::Config& config = engine::Config::instance();
  config.set_builtin("ApiHost", platform::EmbeddedServer::url(""));
  config.set_builtin("ContentHost", platform::RemoteBundlesRoute::BaseUrl());
}

// The games services' stand-in: a local player and saved games kept by the built-in server under "savedgames/"
// (or the "CloudHost" setting's server).
void ConnectGamesServices() {
  platform::SavedGamesRoute::ensure_running();
  cloud::GamesServices::Set(&platform::GamesServicesStandIn::instance());
}

void ConnectPlayerData() {
  PlayerData::SetServices({
      .InitExperiments = &ExperimentsSystem::Init,
      .InitAchievements = &AchievementController::Init,
      .DestroyAchievements = &AchievementController::Destroy,
      .ReportFailure = [](const std::string& message) { ReportController::SetReportedError(message); },
  });
}

void ConnectSaves() {
  SideSaves::Set({
      {.Load =
           [] {
             GameEventSystem::LoadSaves();
             GameEventSystem::InitSeasonManagers();
           },
       .Save = &GameEventSystem::Save},
      {.Load = &ExperimentsSystem::LoadSaves, .Save = &ExperimentsSystem::Save},
  });
}

void ConnectResources() {
  static DownloadingAssetsPopupOpener downloads;
  ResourcesManager::SetRemoteBundleDownload(&downloads);
}

void ConnectTutorial() {
  TutorialState::SetTutorialActiveQuery([] {
    const TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialActive();
  });
}

void ConnectEconomy() {
  CoinsPerSecond::SetSources({
      .CreatureCount = [] { return CreaturesDB::Current() ? CreaturesDB::GetCountCreaturesInUniverse() : 0; },
      .CreatureIncome = &Balance::GetCreatureIncome,
      .IsMoneyBoosterActive =
          [] {
            const BoostersController* boosters = BoostersController::Instance();
            return boosters && boosters->IsBoosterActive(TypeBooster::Money2xTimer);
          },
      .IsStrangeChestX2Active = &StrangeChestController::IsActiveX2Coins,
  });
}

void ConnectBoard() {
  BoardServices::Set({
      // The capsule-progress boost comes with the store's new currency sinks; none runs until then.
      .IsCapsuleProgressBoostActive = {},
      .CanStartNormalGame = {},
      // No tutorial scenario brings the first capsules yet: without this a new game's board would stay empty.
      .FirstCapsulesFromTutorial = [] { return false; },
  });
}

void ConnectGoals() {
  QuestProgress::TrackProgressEvent.remove_all_of(&wiringOwner);
  QuestProgress::TrackProgressEvent.add(&wiringOwner, &QuestsHelper::TrackProgress);
}

}  // namespace

void ConnectGameLayers() {
  ConnectBuiltInServer();
  ConnectGamesServices();
  ConnectPlayerData();
  ConnectSaves();
  ConnectResources();
  ConnectEconomy();
  ConnectTutorial();
  ConnectBoard();
  ConnectGoals();
}

}  // namespace app
