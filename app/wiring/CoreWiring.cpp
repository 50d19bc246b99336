// The core asks (the side saves, the bundles, the clock, the income, the experiments' models and what core only
// tells); the services, the board, the economy, the tutorial, the goals and the event worlds answer.
#include <functional>
#include <memory>

#include "app/wiring/LayerWirings.h"
#include "board/CatController.h"
#include "board/CreaturesDB.h"
#include "core/TutorialState.h"
#include "core/cloud/CloudRestoreRefund.h"
#include "core/experiments/BoardMergeEvents.h"
#include "core/resources/ResourcesManager.h"
#include "core/save/SideSaves.h"
#include "core/time/SynchronizedTime.h"
#include "core/wrappers/CoinsPerSecond.h"
#include "economy/Balance.h"
#include "economy/BoostersController.h"
#include "economy/GiveBackLostMoneyManager.h"
#include "economy/StrangeChestController.h"
#include "events/framework/GameEventSystem.h"
#include "goals/AchievementController.h"
#include "goals/QuestsHelper.h"
#include "kit/popups/DownloadingAssetsPopupOpener.h"
#include "services/AdsBehaviour.h"
#include "services/ExperimentsSystem.h"
#include "services/ReportController.h"
#include "services/analytics/Analytics.h"
#include "tutorial/TutorialController.h"

namespace app::CoreWiring {

namespace {

void ConnectSaves() {
  SideSaves::Set({
      {.Load =
           [] {
             GameEventSystem::LoadSaves();
             GameEventSystem::InitSeasonManagers();
           },
       .Save = &GameEventSystem::Save,
       .Key = GameEventSystem::SaveKey,
       .GetSave = &GameEventSystem::GetSave},
      {.Load = &ExperimentsSystem::LoadSaves, .Save = &ExperimentsSystem::Save, .Key = "", .GetSave = {}},
  });
}

void ConnectResources() {
  static DownloadingAssetsPopupOpener downloads;
  ResourcesManager::SetRemoteBundleDownload(&downloads);
}

void ConnectIncome() {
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

// Saving and the back key wait while a lesson runs.
void ConnectTutorial() {
  TutorialState::SetTutorialActiveQuery([] {
    const TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialActive();
  });
}

// What core only tells: the listeners of the higher layers.
void ConnectTold() {
  // The experiments, the achievements and the issue reporter hear the player data start, end and fail.
  ExperimentsSystem::Listen();
  AchievementController::Listen();
  ReportController::Listen();
  // The experiments' models in core hear the board's merges.
  BoardMergeEvents::SetSource([](BoardMergeEvents::Handler handler) -> std::function<void()> {
    engine::EventToken token = CatController::CatsMergedEvent.add(std::move(handler));
    return [token] { CatController::CatsMergedEvent.remove(token); };
  });
  // The quests hear the progress, the analytics the session start and the opened creatures, and the interstitial
  // pacing the counted rewarded videos.
  QuestsHelper::Listen();
  Analytics::Listen();
  AdsBehaviour::Listen();
}

}  // namespace

void Connect() {
  ConnectSaves();
  ConnectResources();
  ConnectIncome();
  ConnectTutorial();
  // A restored cloud save gives back money spent since.
  CloudRestoreRefund::Set([](std::function<void()> onContinue) {
    std::make_shared<GiveBackLostMoneyManager>(std::move(onContinue))->Restore();
  });
  ConnectTold();
}

}  // namespace app::CoreWiring
