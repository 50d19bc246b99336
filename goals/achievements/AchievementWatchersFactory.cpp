/*
 * Owns the running watchers and is the one place that maps a type to its class. StartWatching
 * makes, stores and starts a watcher, or refreshes the existing one; StopWatching unsubscribes it
 * and parks it in a second list instead of freeing it. Watchers reach back into this code while
 * their own methods run, so removal from the list and destruction are kept apart. ClearWatchers
 * does the freeing for both lists.
 */
#include "goals/achievements/AchievementWatchersFactory.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "goals/achievements/AchievementWatchers.h"

namespace Achievements {

namespace {
// The initialiser runs for its side effect, handing ClearWatchers to the process state; the bool
// itself is not read.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("AchievementWatchersFactory", &AchievementWatchersFactory::ClearWatchers);
}  // namespace

std::unique_ptr<AchievementWatcherBase> AchievementWatchersFactory::Make(TypeAchievement type) {
  // There is no default case, so a compiler that checks switches over enums can point out a new
  // type. A value without a case gives null, and StartWatching then does nothing.
  switch (type) {
    case TypeAchievement::Click: return std::make_unique<AchievementWatcherClicks>();
    case TypeAchievement::Merge: return std::make_unique<AchievementWatcherMerges>();
    case TypeAchievement::FinishEra: return std::make_unique<AchievementWatcherFinishEra>();
    case TypeAchievement::ChooseHybridsCyborgs: return std::make_unique<AchievementWatcherChooseHybridOrCyborgs>();
    case TypeAchievement::ChooseRobotBiomass: return std::make_unique<AchievementWatcherChooseRobotsOrBiomasses>();
    case TypeAchievement::ChooseTemplarsAndChaos:
      return std::make_unique<AchievementWatcherChooseTemplarsOrChaoses>();
    case TypeAchievement::ChooseAllTypes: return std::make_unique<AchievementWatcherChooseAllLastWays>();
    case TypeAchievement::SuperCreature: return std::make_unique<AchievementWatcherSuperCreature>();
    case TypeAchievement::UnlockCreatures: return std::make_unique<AchievementWatcherUnlockCreatures>();
    case TypeAchievement::PurchaseUpgrades: return std::make_unique<AchievementWatcherUpgradePurchases>();
    case TypeAchievement::UpgradeMaxLevel: return std::make_unique<AchievementWatcherUpgradeLevel>();
    case TypeAchievement::PurchaseCreature: return std::make_unique<AchievementWatcherPurchaseCreature>();
    case TypeAchievement::CollectFromPiggyBank: return std::make_unique<AchievementWatcherCollectFromPiggyBank>();
    case TypeAchievement::Settings: return std::make_unique<AchievementWatcherSettingsOpen>();
    case TypeAchievement::Credits: return std::make_unique<AchievementWatcherCreditsOpen>();
    case TypeAchievement::SwitchBetweenEras: return std::make_unique<AchievementWatcherEraSwitch>();
    case TypeAchievement::DoNothing: return std::make_unique<AchievementWatcherDoNothing>();
    case TypeAchievement::FullPiggyBank: return std::make_unique<AchievementWatcherCollectFromFullPiggyBank>();
    case TypeAchievement::ReturnToTheGame: return std::make_unique<AchievementWatcherReturnToTheGame>();
    case TypeAchievement::UnlockAchievements: return std::make_unique<AchievementWatcherUnlockAchievements>();
    case TypeAchievement::SpaceMissions: return std::make_unique<AchievementWatcherSpaceMissions>();
    case TypeAchievement::PlanetPurchase: return std::make_unique<AchievementWatcherPlanetPurchase>();
  }
  return nullptr;
}

void AchievementWatchersFactory::StartWatching(TypeAchievement type) {
  if (IAchievementWatcher* watcher = GetWatcher(type)) {
    watcher->Refresh(false);
    return;
  }
  auto made = Make(type);
  if (!made) return;
  if (!achievementWatchers) achievementWatchers = std::make_unique<std::vector<std::unique_ptr<AchievementWatcherBase>>>();
  // The raw pointer is taken before the move empties made. It stays good when the vector grows,
  // since only the owning pointers move.
  AchievementWatcherBase* watcher = made.get();
  achievementWatchers->push_back(std::move(made));
  // Started only once it is in the list, so GetWatcher and IsWatching already find it when its
  // subscription is made.
  watcher->Start();
}

void AchievementWatchersFactory::StopWatching(TypeAchievement type) {
  if (!achievementWatchers) return;
  auto& list = *achievementWatchers;
  auto found = std::find_if(list.begin(), list.end(), [type](const auto& w) { return w->GetTypeAchievement() == type; });
  if (found == list.end()) return;
  (*found)->Destroy();
  // Moving the owner leaves the watcher at its address, so a handler that caused this stop can
  // return through it. The erase then removes an empty pointer.
  stopped.push_back(std::move(*found));
  list.erase(found);
}

// The pointer is borrowed: it outlives StopWatching, but not ClearWatchers.
IAchievementWatcher* AchievementWatchersFactory::GetWatcher(TypeAchievement type) {
  if (!achievementWatchers) return nullptr;
  for (const auto& watcher : *achievementWatchers)
    if (watcher->GetTypeAchievement() == type) return watcher.get();
  return nullptr;
}

bool AchievementWatchersFactory::IsWatching(const IAchievementWatcher* watcher) {
  if (!achievementWatchers) return false;
  // Compares addresses and does not touch the watcher, so a late callback can ask before using its
  // pointer. A stopped watcher gives false although it still exists.
  return std::any_of(achievementWatchers->begin(), achievementWatchers->end(),
                     [watcher](const auto& w) { return w.get() == watcher; });
}

void AchievementWatchersFactory::ClearWatchers() {
  // Unsubscribed anyway where the data still lives: a handler must not outlive its watcher.
  if (achievementWatchers)
    for (auto& watcher : *achievementWatchers) watcher->Destroy();
  // Frees running and stopped watchers alike, so this must not be called from inside a watcher's
  // method.
  achievementWatchers.reset();
  stopped.clear();
}

void AchievementWatchersFactory::Validate() {
  if (!achievementWatchers) return;
  // Validating may stop watchers (their last level), which changes the list.
  std::vector<IAchievementWatcher*> order;
  for (const auto& watcher : *achievementWatchers) order.push_back(watcher.get());
  // With A, B and C listed, if A's check stops C, C fails the test and is skipped. Watchers
  // started during the loop are not in the copy and are not validated in this pass.
  for (IAchievementWatcher* watcher : order)
    if (IsWatching(watcher)) watcher->Validate();
}

}  // namespace Achievements
