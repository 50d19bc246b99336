/*
 * Owns the season managers and answers questions across them. Init stores the callback and creates
 * the managers, each of which starts its download when added and reports back through its event;
 * the handler counts these reports and runs the callback once the count matches the number of
 * managers. The queries read each manager's actual season, so their answers can change while
 * schedules are still arriving.
 */
#include "events/framework/SeasonManagersController.h"

#include <string>

#include "core/time/TimeController.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/GameEventSystem.h"

namespace {
// Owner key of the reload's handler on a manager, so a new reload replaces the one still waiting.
const char scheduleReloadOwner = 0;
}  // namespace

void SeasonManagersController::Init(std::function<void()> onInitedAllManagersCallback) {
  // Stored before the managers start, because it is their reports that run it.
  onInitCallback = std::move(onInitedAllManagersCallback);
  FillSeasonManagers();
}

void SeasonManagersController::FillSeasonManagers() {
  for (TypeGameEvent type : AllGameEvents) {
    if (GetSeasonManager(type)) continue;
    const GameEventDBItem* row = GameEventDB::Current().GetGameEvent(type);
    if (!row) continue;
    if (!row->IsAvailable()) {
      BaseGameEventDataWrapper* wrapper = GameEventSystem::GetGameEventData(type);
      if (!wrapper || !wrapper->GetUnrewardedSeason()) continue;
    }
    AddSeasonManager(type, std::make_shared<SeasonManager>(type), row->GetScheduleLink());
  }
}

bool SeasonManagersController::ReloadSchedule(TypeGameEvent type, std::function<void()> onInited) {
  ISeasonManager* manager = GetSeasonManager(type);
  if (!manager) return false;
  // The controller's own handler sits on the same event under the key `this`, so removing by this
  // key leaves the count of first reports alone.
  manager->OnSeasonManagerInitedEvent.remove_all_of(&scheduleReloadOwner);
  manager->OnSeasonManagerInitedEvent.add(&scheduleReloadOwner, [manager, onInited](TypeGameEvent) {
    manager->OnSeasonManagerInitedEvent.remove_all_of(&scheduleReloadOwner);
    if (onInited) onInited();
  });
  const GameEventDBItem* row = GameEventDB::Current().GetGameEvent(type);
  manager->Init(row ? row->GetScheduleLink() : std::string());
  return true;
}

void SeasonManagersController::AddSeasonManager(TypeGameEvent type, std::shared_ptr<SeasonManager> manager,
                                                const std::string& link) {
  // Handler and list entry are in place before Init, so that the report finds both whenever it
  // comes.
  manager->OnSeasonManagerInitedEvent.add(this, [this](TypeGameEvent t) { OnSeasonManagerInitedHandler(t); });
  seasonManagers.emplace_back(type, manager);
  manager->Init(link);
}

void SeasonManagersController::OnSeasonManagerInitedHandler(TypeGameEvent type) {
  // Removed at the first report, so a later reload of the same world is not counted twice.
  for (auto& [t, manager] : seasonManagers)
    if (t == type) manager->OnSeasonManagerInitedEvent.remove_all_of(this);
  ++initedManagers;
  // A failed download counts as well: with three managers the third report runs the callback,
  // whatever the downloads brought.
  if (initedManagers == static_cast<int>(seasonManagers.size()) && onInitCallback) onInitCallback();
}

ISeasonManager* SeasonManagersController::GetSeasonManager(TypeGameEvent type) const {
  for (const auto& [t, manager] : seasonManagers)
    if (t == type) return manager.get();
  return nullptr;
}

TypeGameEvent SeasonManagersController::GetCurrentActiveEvent() const {
  auto [any, type] = GetActiveEvent();
  return any ? type : activeEvent;
}

std::pair<bool, TypeGameEvent> SeasonManagersController::GetActiveEvent() const {
  for (const auto& [type, manager] : seasonManagers) {
    // Null until the world's schedule has been read, so a world still loading counts as not
    // running.
    const SeasonInfo* actual = manager->GetActualSeason();
    if (actual && actual->IsInProgress()) return {true, type};
  }
  return {false, TypeGameEvent::WorldOfRaptors};
}

bool SeasonManagersController::HasActiveEvent() const { return GetActiveEvent().first; }

std::pair<TypeGameEvent, double> SeasonManagersController::GetNextEventSeason() const {
  const double now = TimeController::Instance().GetCurrentTime();
  TypeGameEvent bestType = TypeGameEvent::BugsWorld;
  double best = 0;
  for (TypeGameEvent type : AllGameEvents) {
    const ISeasonManager* manager = GetSeasonManager(type);
    const SeasonInfo* actual = manager ? manager->GetActualSeason() : nullptr;
    // An undated season has a start of -1 and fails this test too.
    if (!actual || !(actual->StartDate > now)) continue;
    // Zero stands for nothing found yet. With starts of 500, 300 and 300 and the time at 100, best
    // goes from 500 to 300 and the third world is returned.
    if (best == 0) best = actual->StartDate;
    // Not later than the best: among equal starts the later type wins.
    if (actual->StartDate <= best) {
      best = actual->StartDate;
      bestType = type;
    }
  }
  return {bestType, best};
}
