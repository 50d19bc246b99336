#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/PlayerDataState.h"
#include "core/save/SaveManagerBase.h"
#include "core/wrappers/PlayerAchievementDataWrapper.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "core/wrappers/PlayerProgressDataWrapper.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "core/wrappers/PlayerTimersDataWrapper.h"
#include "core/wrappers/PlayerVideoAdsDataWrapper.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

struct SavesData;

// The static root of the player's state: the save manager, the seven data
// wrappers and a few flags every subsystem reads. It builds them and puts them back; what the wrappers, the
// clock and the saves read of it is PlayerDataState's.
class PlayerData : public PlayerDataState {
 public:
  static constexpr const char* ReportSceneName = "Report Scene";

  static inline bool IsRewardShowing = false;
  static inline bool IsStoreBoxAvailable = true;

  // A forced save has put the player's save on disk (the purchasing service records a completion then).
  static inline engine::Event<> ForcedSaveFinishedEvent;
  // What the data tells the experiments, the achievements and the issue reporter above core as it starts, ends
  // and fails; a listener's throw while the data is inited fails the start-up like any other. First: the saves
  // are loaded, with the records the save manager read, and the save migrators are about to run.
  static inline engine::Event<std::shared_ptr<::HistorySaveData>, std::shared_ptr<::SaveData>> SavesLoadedEvent;
  // The wrappers are built and the current planet is set, before PlayerDataInitedEvent; `authenticated`: the
  // games services signed in.
  static inline engine::Event<bool> WrappersBuiltEvent;
  static inline engine::Event<> WrappersDestroyedEvent;
  // A caught failure sends the game to "Report Scene", which shows the message.
  static inline engine::Event<const std::string&> FailedEvent;

  static void LoadSaves();
  static void Init();
  // Set once Init has run (whether or not it went through).
  static bool HasInstance() { return hasInstance; }
  // A failure was caught while the saves were loaded or the data initialised:
  // the game is on its way to "Report Scene" and nothing may be saved.
  static bool HasFailed() { return failed; }

  static void Save(bool forceSaveToCloud);
  // Collects the four save records into a snapshot of the save snapshot tool, refreshed as before a save; nothing
  // while a tutorial scenario runs.
  static void SafeWithSaveLoaderPlugin(SavesData& saves);
  static uint32_t GetCountSaves();
  static double GetSyncTimeOfLastSave();
  static void SetSyncTimeOfLastSave(double value);
  static double GetTimeOfFirstSave();
  static void SetTimeOfFirstSave(double value);

  static void Destroy();
  static void ClearSaves();
  static void ClearAllSaves();

  // Forgets the whole state (a new run in tests); the stored saves stay.
  static void Reset();

 private:
  static void InitWrappers();
  static void DestroyWrappers();
  static void RunSaveMigrators();
  static void Fail(std::string_view message);

  static inline bool hasInstance = false;
  static inline bool failed = false;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("PlayerData", &PlayerData::Reset);
};
