/*
 * Ties achievement watching to the lifetime of the player data: when its wrappers are built, a new
 * instance is made and the types are gone through to start or stop their watchers, and when they
 * are destroyed, watchers and instance go too. A new key passed to Achieve is reported, saved,
 * used to refresh the type's watcher and then announced. The factory holds the watchers and
 * PlayerData the saved levels, so the instance itself carries only the sign-in flag.
 */
#include "goals/AchievementController.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "core/cloud/GamesAchievements.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "goals/achievements/AchievementDataBase.h"
#include "goals/achievements/AchievementWatchersFactory.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("AchievementController", &AchievementController::Destroy);

using Achievements::AchievementWatchersFactory;

// The listener's owner key.
const char achievementsListener = 0;

// Reported only while signed in; nothing waits for the answer.
void Report(const std::string& key, bool logResult) {
  auto* platform = cloud::GamesAchievements::Get();
  if (!platform || !SocialServicesInitializer::IsAuthenticated()) return;
  // The callback copies the flag and touches nothing else, so a late answer needs neither the
  // caller nor the controller.
  platform->ReportProgress(key, 100.0, [logResult](bool success) {
    if (logResult) engine::Log::info(std::string("Achieve result is: ") + (success ? "True" : "False"));
  });
}
}  // namespace

std::unique_ptr<AchievementController> AchievementController::instance;

void AchievementController::Listen() {
  // Both events are cleared by the key's address before adding; otherwise a second call would run
  // Init twice for one build.
  PlayerData::WrappersBuiltEvent.remove_all_of(&achievementsListener);
  PlayerData::WrappersDestroyedEvent.remove_all_of(&achievementsListener);
  PlayerData::WrappersBuiltEvent.add(&achievementsListener, &AchievementController::Init);
  PlayerData::WrappersDestroyedEvent.add(&achievementsListener, &AchievementController::Destroy);
}

void AchievementController::Init(bool withSync) {
  instance = std::make_unique<AchievementController>();
  // A record of how this start began; reporting asks SocialServicesInitializer afresh each time
  // instead of reading it.
  instance->authenticated = withSync;
  StartWatching();
  AchievementWatchersFactory::Validate();
  if (withSync) SyncAchievements();
}

void AchievementController::Destroy() {
  // The watchers live in the factory, so resetting the instance alone would leave them running.
  AchievementWatchersFactory::ClearWatchers();
  instance.reset();
}

void AchievementController::Achieve(TypeAchievement type, const std::string& key) {
  auto& data = PlayerData::DataAchievement;
  if (!data || data->GetAchievementItem(key)) return;
  Report(key, true);
  // Must precede the refresh, which compares the saved level with the group's size: with the third
  // of three levels saved, 3 equals 3 and the watcher stops.
  data->AddAchievement(type, key);
  RefreshActualAchievements(type);
  // The refresh may have unlocked more (or torn the data down in a test); announce what is there now.
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->SayAboutUnlockAchievement(false);
}

void AchievementController::RefreshActualAchievements(TypeAchievement type) {
  const GroupAchievements* group = AchievementDataBase::Current().GetGroupOfAchivements(type);
  if (!group) {
    engine::Log::errorf("Achievements: the catalogue has no group for {}; the type is not watched",
                        TypeAchievementName(type));
    AchievementWatchersFactory::StopWatching(type);
    return;
  }
  // Without player data the level counts as 0, so a type with a non-empty group is watched, while
  // an empty group compares 0 with 0 and is stopped.
  const int saved = PlayerData::DataAchievement ? PlayerData::DataAchievement->GetLevelOfAchievement(type) : 0;
  if (saved != group->GetNumberOfAchievements())
    AchievementWatchersFactory::StartWatching(type);
  else
    AchievementWatchersFactory::StopWatching(type);
}

void AchievementController::StartWatching() {
  // The cast needs the enum's values to run from 0 without gaps.
  for (int type = 0; type < NumberOfAchievementTypes; ++type)
    RefreshActualAchievements(static_cast<TypeAchievement>(type));
}

void AchievementController::SyncAchievements() {
  auto* platform = cloud::GamesAchievements::Get();
  if (!platform || !SocialServicesInitializer::IsAuthenticated()) return;
  platform->LoadAchievements([](cloud::Status status, std::vector<cloud::PlatformAchievement> list) {
    if (status != cloud::Status::Success) {
      engine::Log::error("Achievements: the games services' achievement list could not be loaded");
      return;
    }
    // The list arrives later, when the wrappers may already be gone, so the data is looked up
    // again here.
    if (!PlayerData::DataAchievement) return;
    for (int type = 0; type < NumberOfAchievementTypes; ++type) {
      for (const auto& record :
           PlayerData::DataAchievement->GetAchievementsByType(static_cast<TypeAchievement>(type))) {
        auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.Id == record->Key; });
        // A saved key that the platform does not list is skipped. The results are not logged, as
        // one sync can send many reports.
        if (entry != list.end() && !entry->IsCompleted) Report(record->Key, false);
      }
    }
  });
}

float AchievementController::GetProgress(TypeAchievement type) {
  auto* watcher = AchievementWatchersFactory::GetWatcher(type);
  return watcher ? watcher->GetProgress() : -1.0f;
}

float AchievementController::GetTargetValue(TypeAchievement type, int level) {
  auto* watcher = AchievementWatchersFactory::GetWatcher(type);
  return watcher ? static_cast<float>(watcher->GetTargetValue(level)) : -1.0f;
}
