/*
 * Joins the event worlds' controllers, save, season schedules and leaderboards behind static
 * functions that share static state. The first request for save data loads the save and then
 * starts the season managers, which are handed SyncGlobalScore as their callback. Init makes and
 * registers the controllers of the available worlds; a lookup for a world without one falls back
 * on an inactive copy of its template. The event and global boards are built on first request and
 * then kept, with the player's own score refreshed on later requests.
 */
#include "events/framework/GameEventSystem.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "core/cloud/GamesServices.h"
#include "core/time/SynchronizedTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "events/framework/AnalyticsManager.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/GameEventSaveManager.h"
#include "events/framework/GameEventSystemEvents.h"
#include "events/framework/SeasonManagersController.h"
#include "events/framework/SeasonRewardRequests.h"
#include "goals/leaderboards/LeaderboardsManager.h"

std::map<TypeGameEvent, engine::Handle<EventController>> GameEventSystem::controllers;
std::map<TypeGameEvent, engine::Handle<EventController>> GameEventSystem::templates;
engine::Handle<engine::GameObject> GameEventSystem::templatesHolder;
std::unique_ptr<SeasonManagersController> GameEventSystem::seasonManagersController;
std::unique_ptr<GameEventSaveManager> GameEventSystem::saveManager;
std::shared_ptr<LeaderboardData> GameEventSystem::globalData;
std::shared_ptr<LeaderboardData> GameEventSystem::eventData;
bool GameEventSystem::isTimeSynced = false;

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState = engine::ProcessState::join("GameEventSystem", &GameEventSystem::Reset);

// Empty while no games service is connected.
std::string LocalPlayerId() {
  const cloud::IGamesServices* services = cloud::GamesServices::Get();
  return services ? services->LocalUserId() : std::string();
}

// Whole points, as the boards keep them.
int64_t BoardScore(double score) { return static_cast<int64_t>(std::trunc(score)); }
}  // namespace

// A static member added to this class has to be cleared here as well, or its value carries over
// into the next run.
void GameEventSystem::Reset() {
  controllers.clear();
  templates.clear();
  templatesHolder = {};
  seasonManagersController.reset();
  // Disposing first lets the general wrapper and the world wrappers release their data before the
  // manager is destroyed.
  if (saveManager) saveManager->Dispose();
  saveManager.reset();
  globalData.reset();
  eventData.reset();
  isTimeSynced = false;
}

std::vector<TypeGameEvent> GameEventSystem::GetAvailableGameEvents() {
  std::vector<TypeGameEvent> types;
  for (TypeGameEvent type : AllGameEvents)
    if (IsGameEventAvailable(type)) types.push_back(type);
  return types;
}

// A world without a row counts as unavailable, the same as one switched off.
bool GameEventSystem::IsGameEventAvailable(TypeGameEvent type) {
  const GameEventDBItem* row = GameEventDB::Current().GetGameEvent(type);
  return row && row->IsAvailable();
}

// False as well while the season managers have not been made, because GetSeasonManager does not
// create them.
bool GameEventSystem::IsGameEventInProgress(TypeGameEvent type) {
  if (!IsGameEventAvailable(type)) return false;
  const ISeasonManager* manager = GetSeasonManager(type);
  const SeasonInfo* actual = manager ? manager->GetActualSeason() : nullptr;
  return actual && actual->IsInProgress();
}

bool GameEventSystem::IsTimeSynced() {
  if (!isTimeSynced && SynchronizedTime::IsTimeSynced) isTimeSynced = true;
  return isTimeSynced;
}

// The two halves differ: the clock's state is latched once seen as synchronised, while the sign-in
// is asked anew on each call.
bool GameEventSystem::IsGameEventSystemInited() {
  return IsTimeSynced() && LeaderboardsManager::IsPlayerAuthenticated();
}

void GameEventSystem::Init() {
  const std::vector<TypeGameEvent> available = GetAvailableGameEvents();
  engine::GameObject* root = engine::GameObject::create("GameEventSystem");
  root->transform().set_as_last_sibling();
  for (TypeGameEvent type : available) {
    const GameEventDBItem* row = GameEventDB::Current().GetGameEvent(type);
    const std::string& path = row->GetEventControllerTemplate();
    // A row without a template is a valid setup and is skipped silently; the failures further down
    // are logged.
    if (path.empty()) continue;
    if (!engine::Templates::has(path)) {
      engine::Log::errorf("GameEventSystem: no controller template \"{}\" for {}", path, TypeGameEventName(type));
      continue;
    }
    engine::GameObject* made = engine::Templates::instantiate(path, &root->transform());
    EventController* controller = made ? made->get_component<EventController>() : nullptr;
    if (!controller) {
      engine::Log::errorf("GameEventSystem: template \"{}\" holds no event controller", path);
      if (made) engine::Object::destroy(made);
      continue;
    }
    std::string name = made->name();
    // Removes every "(Clone)", which is 7 characters long: "A(Clone)(Clone)" becomes "A".
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
    made->set_name(name);
    // The address of the map serves as the subscriber's key, by which the handler is removed again
    // later. The captured pointer lets the handler tell this controller from one that has replaced
    // it.
    controller->OnDestroyEvent.add(&controllers,
                                   [controller](TypeGameEvent t) { OnDestroyControllerHandler(t, controller); });
    // Runs before the controller is registered. A lookup of this type made from inside StartEvent
    // still finds the previous controller, or none.
    controller->StartEvent();
    auto old = controllers.find(type);
    if (old != controllers.end()) {
      if (EventController* previous = old->second.get()) {
        // Unsubscribed before it is destroyed, so the old controller's end no longer reaches the
        // handler while its entry is being replaced.
        previous->OnDestroyEvent.remove_all_of(&controllers);
        engine::Object::destroy(previous->game_object());
      }
      controllers.erase(old);
    }
    controllers[type] = engine::Handle<EventController>(controller);
  }
  // Comes after the loop, when the controllers made above are already registered and started.
  SeasonRewardRequests::RewardWaiting();
}

// The type comes from the controller's own typeGameEvent field. It has to match the type of the
// row the controller was made for, or this lookup misses its entry.
void GameEventSystem::OnDestroyControllerHandler(TypeGameEvent type, EventController* controller) {
  auto found = controllers.find(type);
  // A replaced controller's late destruction leaves its successor registered.
  if (found == controllers.end() || found->second.get() != controller) return;
  controller->OnDestroyEvent.remove_all_of(&controllers);
  controllers.erase(found);
}

EventController* GameEventSystem::GetRunningGameEventController(TypeGameEvent type) {
  auto found = controllers.find(type);
  return found == controllers.end() ? nullptr : found->second.get();
}

EventController* GameEventSystem::GetGameEventController(TypeGameEvent type) {
  if (EventController* running = GetRunningGameEventController(type)) return running;
  return GetEventControllerTemplate(type);
}

EventController* GameEventSystem::GetEventControllerTemplate(TypeGameEvent type) {
  // The kept copy is used only while its handle still holds an object; if the copy is gone, a new
  // one is made and replaces the entry.
  if (auto kept = templates.find(type); kept != templates.end() && kept->second) return kept->second.get();
  const GameEventDBItem* row = GameEventDB::Current().GetGameEvent(type);
  const std::string path = row ? row->GetEventControllerTemplate() : std::string();
  if (path.empty() || !engine::Templates::has(path)) return nullptr;
  // Nothing under an inactive holder wakes: the copy hears no frame and no event, as a template does not.
  if (!templatesHolder) {
    engine::GameObject* holder = engine::GameObject::create("GameEventTemplates");
    holder->set_active(false);
    templatesHolder = holder->handle();
  }
  engine::GameObject* copy = engine::Templates::instantiate(path, &templatesHolder->transform());
  EventController* controller = copy ? copy->get_component<EventController>() : nullptr;
  if (!controller) {
    // A template without an event controller is destroyed at once and not remembered, so the next
    // lookup tries it again.
    if (copy) engine::Object::destroy(copy);
    return nullptr;
  }
  templates[type] = engine::Handle<EventController>(controller);
  return controller;
}

// Looks at registered controllers alone; the template copies are kept in another map and do not
// count.
bool GameEventSystem::AnyEventsControllerIsActive() {
  for (auto& [type, controller] : controllers)
    if (controller && controller->game_object()->active_in_hierarchy()) return true;
  return false;
}

BaseGameEventDataWrapper* GameEventSystem::GetGameEventData(TypeGameEvent type) {
  if (!saveManager) {
    // LoadSaves sets saveManager before the season managers start. If they call SyncGlobalScore
    // while starting, it comes back to this function, finds the save loaded and does not load it a
    // second time.
    LoadSaves();
    InitSeasonManagers();
  }
  return saveManager->GetGameEventData(type);
}

// Loads on first use in the same way as GetGameEventData, so whichever of the two is called first
// starts both the save and the schedules.
GeneralGameEventSystemDataWrapper* GameEventSystem::GetGeneralGameEventData() {
  if (!saveManager) {
    LoadSaves();
    InitSeasonManagers();
  }
  return saveManager->GetGeneralGeneralGameEventData();
}

// A reload destroys the old wrappers together with their manager, so pointers obtained from
// GetGameEventData must not be kept across it. The season managers are not started here; a caller
// that loads directly also has to call InitSeasonManagers.
void GameEventSystem::LoadSaves() {
  if (saveManager) saveManager->Dispose();
  saveManager = std::make_unique<GameEventSaveManager>();
  saveManager->LoadSaves();
}

// Does nothing before a load, so saving early cannot put an empty record over the stored one.
void GameEventSystem::Save() {
  if (saveManager) saveManager->Save();
}

void GameEventSystem::ClearData() {
  if (saveManager) saveManager->ClearData();
}

std::pair<std::string, std::string> GameEventSystem::GetSave() {
  return saveManager ? saveManager->GetSave() : std::pair<std::string, std::string>{};
}

// Makes the object on demand but does not initialise it; InitSeasonManagers does that and passes
// the score callback.
SeasonManagersController& GameEventSystem::GetSeasonManagersController() {
  if (!seasonManagersController) seasonManagersController = std::make_unique<SeasonManagersController>();
  return *seasonManagersController;
}

void GameEventSystem::InitSeasonManagers() {
  engine::Log::info("LOADING: season managers");
  GetSeasonManagersController().Init(&GameEventSystem::SyncGlobalScore);
}

ISeasonManager* GameEventSystem::GetSeasonManager(TypeGameEvent type) {
  return seasonManagersController ? seasonManagersController->GetSeasonManager(type) : nullptr;
}

// Before the managers exist this returns false and onInited is dropped without being called.
bool GameEventSystem::ReloadSeasonSchedule(TypeGameEvent type, std::function<void()> onInited) {
  return seasonManagersController && seasonManagersController->ReloadSchedule(type, std::move(onInited));
}

TypeGameEvent GameEventSystem::GetCurrentEvent() { return GetSeasonManagersController().GetCurrentActiveEvent(); }
std::pair<bool, TypeGameEvent> GameEventSystem::GetCurrentActiveEvent() {
  return GetSeasonManagersController().GetActiveEvent();
}
bool GameEventSystem::HasActiveEvent() { return GetSeasonManagersController().HasActiveEvent(); }
std::pair<TypeGameEvent, double> GameEventSystem::GetNextEventSeason() {
  return GetSeasonManagersController().GetNextEventSeason();
}

bool GameEventSystem::IsCurrentEventPlayable() {
  // HasActiveEvent has to be asked first, since GetCurrentEvent returns a plain type and cannot
  // say that there is none. The running controller is looked up because a template copy does not
  // make a world playable.
  return HasActiveEvent() && GetRunningGameEventController(GetCurrentEvent()) != nullptr;
}

// Adds up the scores as last saved, world by world; a world without a wrapper adds nothing. The
// first call may load the save.
double GameEventSystem::GetGlobalScore() {
  double sum = 0;
  for (TypeGameEvent type : AllGameEvents)
    if (BaseGameEventDataWrapper* wrapper = GetGameEventData(type)) sum += wrapper->GetScoresOfAllSeasons();
  return sum;
}

// The fraction is dropped for the board only: world totals of 1200.75 and 300.5 pass 1501.25 to
// the general data and post 1501.
void GameEventSystem::SyncGlobalScore() {
  const double score = GetGlobalScore();
  GetGeneralGameEventData()->SetGlobalScore(score);
  if (LeaderboardsManager::IsPlayerAuthenticated())
    LeaderboardsManager::UpdateLeaderboard(GetKeyOfGlobalLeaderboard(), BoardScore(score));
}

std::string GameEventSystem::GetKeyOfGlobalLeaderboard() { return LeaderboardsManager::GetGlobalLeaderboardId(); }

void GameEventSystem::OpenGlobalLeaderboard(bool global) {
  // Reads the clock's present state rather than the latched IsTimeSynced(), so the popup stays
  // closed if synchronisation has since been lost.
  if (!LeaderboardsManager::IsPlayerAuthenticated() || !SynchronizedTime::IsTimeSynced) return;
  // A season of a world this build cannot open has no board to show: its tab's board never loads.
  GameEventSystemEvents::LeaderboardsDueEvent.invoke(
      global,
      [] {
        return IsCurrentEventPlayable() ? std::shared_ptr<ILeaderboardData>(GetEventData())
                                        : std::make_shared<LeaderboardData>();
      },
      [] { return std::shared_ptr<ILeaderboardData>(GetGlobalData()); });
}

namespace {
// The page and the own row of a board, each asked once.
void LoadBoard(const std::string& key, const std::shared_ptr<LeaderboardData>& board) {
  auto manager = LeaderboardsManager::Create();
  manager->LoadPlayersScoreAndProfile(key, board);
  manager->LoadPlayerScoreAndProfile(key, board);
}
}  // namespace

std::shared_ptr<LeaderboardData> GameEventSystem::GetEventData() {
  const TypeGameEvent type = GetCurrentEvent();
  const ISeasonManager* manager = GetSeasonManager(type);
  const SeasonInfo* season = manager ? manager->GetCorrectLeaderboard() : nullptr;
  // Nothing runs (the leaderboards popup opens without an event): an empty board that never loads, asked for
  // again next time.
  if (!season) return std::make_shared<LeaderboardData>();
  BaseGameEventDataWrapper* wrapper = GetGameEventData(type);
  if (eventData) {
    // The own row is null until the board holds one. When it is there, only its score is brought
    // up to date, and the board is not requested again. GetScoreInfo throws if the world's score
    // was never loaded, so that has to happen earlier.
    if (auto own = eventData->GetCurrentPlayerScores(); own && wrapper)
      own->Score = BoardScore(wrapper->GetScoreInfo());
    return eventData;
  }
  // Season id 0 gives 1 and id 4 gives 5, while GetGlobalData passes 0, so a season with an id
  // from 0 up never shares the global board's number.
  auto board = std::make_shared<LeaderboardData>(season->Id + 1);
  board->PlayerId = LocalPlayerId();
  board->LeaderboardKey = season->LeaderboardKey;
  // The score is sent before the board is asked for, so the requests that follow come after the
  // update.
  if (wrapper) LeaderboardsManager::UpdateLeaderboard(season->LeaderboardKey, wrapper->GetScoreInfo());
  LoadBoard(season->LeaderboardKey, board);
  eventData = board;
  return eventData;
}

std::shared_ptr<LeaderboardData> GameEventSystem::GetGlobalData() {
  if (globalData) {
    // Later calls add up the total again for the own row, without storing or posting it.
    if (auto own = globalData->GetCurrentPlayerScores()) own->Score = BoardScore(GetGlobalScore());
    return globalData;
  }
  // On the first call the total is stored, and posted if the player is signed in, before the board
  // is requested.
  SyncGlobalScore();
  auto board = std::make_shared<LeaderboardData>(0);
  board->PlayerId = LocalPlayerId();
  board->LeaderboardKey = GetKeyOfGlobalLeaderboard();
  LoadBoard(board->LeaderboardKey, board);
  globalData = board;
  return globalData;
}

void GameEventSystem::AddGameEventParamentrsToAnalytics(UserProperties& dic) {
  // Goes through every type, whether or not its world is available in this build.
  for (TypeGameEvent type : AllGameEvents) AnalyticsManager::Instance().AddGameEventParamentrsToAnalytics(type, dic);
}
