#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cloud/GamesServices.h"
#include "engine/core/Event.h"

struct AndroidCloudSaveModel;

// Games-services sign-in and the cloud copy of the progress: one saved game per installation, written on forced
// saves while signed in, and read back when the player restores one of their saved games.
class SocialServicesInitializer {
 public:
  // Where the slot name of this installation is remembered (encrypted store).
  static constexpr const char* GpgDataSlotKey = "GPG_Data_Slot";
  static constexpr const char* SlotBaseName = "GPG_Data";
  // The local records a restore replaces are first kept under their name with this ending.
  static constexpr const char* BeforeRestoreSuffix = "_BeforeCloudRestore";

  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  static void Init();
  static bool IsAuthenticated() { return isAuthenticated; }

  // A write request; dropped while signed out (unless forced) or while another write runs.
  static void Save(std::string data, bool force);
  // Restores the saved game the player picked: the four local records are replaced and the game quits.
  static void LoadFromSlot(const cloud::SavedGame& game);
  // Ends a restore the player declined (or that failed): saving is allowed again.
  static void CancelLoading();

  static bool HasSaveProcess() { return hasSaveProcess; }
  static bool HasLoadProcess() { return hasLoadProcess; }
  static const std::string& SlotId() { return slotId; }
  // The slot a new installation takes: "GPG_Data" for none, else "GPG_Data_{n}" with n the count, moving on past
  // names already taken.
  static std::string ChooseSlotName(const std::vector<cloud::SavedGame>& games);

  // Raised when a restore ends without replacing anything (read failed, nothing usable, store refused): the
  // restore is over and saving is allowed again.
  static inline engine::Event<> RestoreFailedEvent;
  // The games services answered the sign-in: the player's id there, empty when it failed or none is known. The
  // attribution above core hears it.
  static inline engine::Event<const std::string&> AuthenticatedEvent;

 private:
  static void AuthenticateHandler(bool success);
  static void OnFetchHandler(cloud::Status status, const std::vector<cloud::SavedGame>& games);
  static void OnOpenedSaveSlotForSaving(cloud::Status status, const cloud::SavedGame& game);
  static void OnOpenedSaveSlotForLoading(cloud::Status status, const cloud::SavedGame& game);
  static void OnFinishedReadingHandler(cloud::Status status, const std::string& data);
  static void FailRestore();
  static bool WriteRestoredRecords(const AndroidCloudSaveModel& model);

  // The bytes of the latest write request.
  std::string saveData;

  static inline std::unique_ptr<SocialServicesInitializer> current;
  static inline bool isAuthenticated = false;
  static inline bool hasSaveProcess = false;
  static inline bool hasLoadProcess = false;
  static inline std::string slotId;
};
