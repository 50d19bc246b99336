#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/CatController.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "core/web/CurrencyConverter.h"
#include "core/wrappers/PlayerVideoAdsDataWrapper.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/StoreController.h"
#include "engine/services/Config.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/RemoteSettings.h"
#include "events/framework/GameEventSystem.h"
#include "goals/AchievementController.h"
#include "goals/QuestsHelper.h"
#include "goals/SocialNetworkModel.h"
#include "kit/Localizator.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/sound/MainMusicController.h"
#include "services/PolicyChecker.h"
#include "services/ReportController.h"
#include "services/analytics/AnaliticsSettings.h"

namespace {

using ProcessStateTest = gametest::GameTest;

// Each facade as a test leaves it, and what a fresh start must look like; one reset of the registry puts them
// all back, with no list of facades kept anywhere but in each facade itself.
TEST_F(ProcessStateTest, OneResetPutsEveryFacadeBack) {
  struct Case {
    const char* member;
    std::function<void()> dirty;
    std::function<bool()> fresh;
  };
  const std::vector<Case> cases = {
      {"PlayerData", [] { PlayerData::IsRewardShowing = true, PlayerData::CanSaving = false; },
       [] { return !PlayerData::IsRewardShowing && PlayerData::CanSaving; }},
      {"TimeController", [] { TimeController::Init(); }, [] { return !TimeController::IsInit(); }},
      {"ResourcesManager", [] { ResourcesManager::Init(); }, [] { return !ResourcesManager::IsInitialized(); }},
      {"SynchronizedTime", [] { SynchronizedTime::IsTimeSynced = true; },
       [] { return !SynchronizedTime::IsTimeSynced; }},
      {"CurrencyChangeController", [] { CurrencyChangeController::Currency = 3; },
       [] { return CurrencyChangeController::GetCurrency() == TypeCoins::Default; }},
      {"CurrencyConverter", [] { CurrencyConverter::Init(); }, [] { return !CurrencyConverter::IsInited(); }},
      {"PlayerVideoAdsDataWrapper", [] { PlayerVideoAdsDataWrapper::OnAdFinished.add([] {}); },
       [] { return PlayerVideoAdsDataWrapper::OnAdFinished.empty(); }},
      {"QuestProgress", [] { QuestProgress::TrackProgressEvent.add([](QuestType, int32_t) {}); },
       [] { return QuestProgress::TrackProgressEvent.empty(); }},
      {"CatController", [] { CatController::CatsMergedEvent.add([](int32_t) {}); },
       [] { return CatController::CatsMergedEvent.empty(); }},
      {"Localizator", [] { Localizator::OnLanguageChanged.add([] {}); },
       [] { return Localizator::OnLanguageChanged.empty(); }},
      {"MainMusicController", [] { MainMusicController::Init(); }, [] { return !MainMusicController::IsInited(); }},
      {"BackPressHandler", [] { BackPressHandler::BackPressEvent.add([] {}); },
       [] { return BackPressHandler::BackPressEvent.empty(); }},
      {"PolicyChecker", [] { PolicyChecker::CanShowPersonalizedAds = false; },
       [] { return PolicyChecker::CanShowPersonalizedAds; }},
      {"AnaliticsSettings", [] { AnaliticsSettings::IsAnaliticsAvailable = true; },
       [] { return !AnaliticsSettings::IsAnaliticsAvailable; }},
      {"ReportController", [] { ReportController::SetReportedError("broken"); },
       [] { return ReportController::ReportedError().empty(); }},
      {"Store",
       [] {
         StoreController::Instance().Init();
         engine::MainThreadQueue::instance().drain();
       },
       [] { return !StoreController::Instance().IsInitialized(); }},
      {"AchievementController", [] { AchievementController::Init(true); },
       [] { return !AchievementController::IsInited(); }},
      {"SocialNetworkModel", [] { SocialNetworkModel::Initialize(); },
       [] { return !SocialNetworkModel::IsInitialized(); }},
      {"QuestsHelper", [] { QuestsHelper::OnQuestProgressChanged.add([] {}); },
       [] { return QuestsHelper::OnQuestProgressChanged.empty(); }},
      {"GameEventSystem", [] { GameEventSystem::LoadSaves(); }, [] { return !GameEventSystem::IsLoaded(); }},
      {"Config",
       [] {
         engine::Config::instance().load_text(R"({"ApiHost":"http://example.test"})");
         engine::Config::instance().set_builtin("ContentHost", "glimmora-server://server/bundles/");
       },
       [] {
         return !engine::Config::instance().has("ApiHost") &&
                engine::Config::instance().builtin_string("ContentHost").empty();
       }},
      {"RemoteSettings", [] { engine::RemoteSettings::instance().apply(R"({"androidVersionUpdate":"9"})"); },
       [] { return engine::RemoteSettings::instance().get_string("androidVersionUpdate", "0") == "0"; }},
  };

  for (const Case& c : cases) c.dirty();
  engine::ProcessState::reset_all();
  const auto members = engine::ProcessState::members();
  for (const Case& c : cases) {
    EXPECT_NE(std::find(members.begin(), members.end(), c.member), members.end()) << c.member << " never joined";
    EXPECT_TRUE(c.fresh()) << c.member << " kept its state";
  }
}

}  // namespace
