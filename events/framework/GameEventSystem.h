#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "events/framework/BaseGameEventDataWrapper.h"
#include "events/framework/EventController.h"
#include "events/framework/GeneralGameEventSystemDataWrapper.h"
#include "events/framework/ISeasonManager.h"
#include "events/traits/TypeGameEvent.h"
#include "goals/leaderboards/LeaderboardData.h"
#include "services/analytics/UserProperties.h"

class GameEventSaveManager;
class SeasonManagersController;

// The registry of the event worlds: their controllers, save wrappers, schedules and the all-events score.
class GameEventSystem {
 public:
  static constexpr const char* SaveKey = "GameEventSysyemDataSaveKey";

  // Forgets the process-wide state (a new run in tests).
  static void Reset();

  // Makes the controller of every available world whose row names a template, under a new "GameEventSystem" root,
  // then rewards the seasons the space map asked for meanwhile (SeasonRewardRequests).
  static void Init();
  static std::vector<TypeGameEvent> GetAvailableGameEvents();
  static bool IsGameEventAvailable(TypeGameEvent type);
  static bool IsGameEventInProgress(TypeGameEvent type);
  static bool IsGameEventSystemInited();
  // Latched: true from the first read while the clock is synchronised.
  static bool IsTimeSynced();
  // The world's registered controller; while it has none (not made yet, its world unavailable, or destroyed), the
  // template of its row: a copy made on the first such lookup that is never started. Null without a template.
  static EventController* GetGameEventController(TypeGameEvent type);
  // The registered controller alone; null while there is none.
  static EventController* GetRunningGameEventController(TypeGameEvent type);
  template <class T>
  static T* GetGameEventControllerAs(TypeGameEvent type) {
    return dynamic_cast<T*>(GetGameEventController(type));
  }
  static bool AnyEventsControllerIsActive();

  // The world's save wrapper; the save is loaded (and the schedules started) on first use.
  static BaseGameEventDataWrapper* GetGameEventData(TypeGameEvent type);
  template <class T>
  static T* GetGameEventDataAs(TypeGameEvent type) {
    return dynamic_cast<T*>(GetGameEventData(type));
  }
  static GeneralGameEventSystemDataWrapper* GetGeneralGameEventData();

  static void LoadSaves();
  static void Save();
  static void ClearData();
  static std::pair<std::string, std::string> GetSave();
  static bool IsLoaded() { return saveManager != nullptr; }
  // Null before LoadSaves.
  static GameEventSaveManager* GetSaveManager() { return saveManager.get(); }

  static void InitSeasonManagers();
  static ISeasonManager* GetSeasonManager(TypeGameEvent type);
  // The world's schedule downloaded again (SeasonManagersController::ReloadSchedule); false before the managers.
  static bool ReloadSeasonSchedule(TypeGameEvent type, std::function<void()> onInited);
  static SeasonManagersController& GetSeasonManagersController();
  static TypeGameEvent GetCurrentEvent();
  static std::pair<bool, TypeGameEvent> GetCurrentActiveEvent();
  static bool HasActiveEvent();
  // An event season runs and its world can be played in this build. Schedules may run seasons of worlds that
  // have no controller yet, whose boards nobody can add to.
  static bool IsCurrentEventPlayable();
  static std::pair<TypeGameEvent, double> GetNextEventSeason();
  // Every season score of every world.
  static double GetGlobalScore();
  // Stores the all-events score and posts it while the player is signed in.
  static void SyncGlobalScore();

  static std::string GetKeyOfGlobalLeaderboard();
  // Signed in and synchronised only: the leaderboards popup on the global tab or the event tab.
  static void OpenGlobalLeaderboard(bool global);
  // The current event's season board; an empty board, not kept and never loaded, while no season can be shown.
  static std::shared_ptr<LeaderboardData> GetEventData();
  static std::shared_ptr<LeaderboardData> GetGlobalData();
  // The worlds' user properties, in the order of the types.
  static void AddGameEventParamentrsToAnalytics(UserProperties& dic);

 private:
  static void OnDestroyControllerHandler(TypeGameEvent type, EventController* controller);
  static EventController* GetEventControllerTemplate(TypeGameEvent type);

  static std::map<TypeGameEvent, engine::Handle<EventController>> controllers;
  // The rows' templates handed out while a world has no controller, under an inactive holder.
  static std::map<TypeGameEvent, engine::Handle<EventController>> templates;
  static engine::Handle<engine::GameObject> templatesHolder;
  static std::unique_ptr<SeasonManagersController> seasonManagersController;
  static std::unique_ptr<GameEventSaveManager> saveManager;
  static std::shared_ptr<LeaderboardData> globalData;
  static std::shared_ptr<LeaderboardData> eventData;
  static bool isTimeSynced;
};
