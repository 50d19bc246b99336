/*
 * Signs the player in and moves one save between device and cloud through chains of callbacks. A
 * write goes from Save, by way of OnFetchHandler when no slot is known yet, to
 * OnOpenedSaveSlotForSaving and its commit. A restore goes from LoadFromSlot through opening and
 * reading to WriteRestoredRecords and the quit. hasSaveProcess and hasLoadProcess admit one chain
 * of each kind at a time, so a failing step has to clear its flag or later requests are dropped.
 * Both chains share slotId, which names the saved game that the next write opens.
 */
#include "core/cloud/SocialServicesInitializer.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/PlayerDataState.h"
#include "core/cloud/AndroidCloudSaveModel.h"
#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveController.h"
#include "core/save/SaveManagerAndroid.h"
#include "core/save/SaveWriter.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/Json.h"
#include "engine/services/Platform.h"
#include "engine/services/PreferenceStoreError.h"
#include "engine/services/Preferences.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("SocialServicesInitializer", &SocialServicesInitializer::Reset);

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The four records a restore replaces, in the order it writes them.
constexpr const char* RestoredKeys[] = {SaveManagerBase::DataKey, SaveManagerBase::HistoryKey,
                                        SaveManagerAndroid::EventDataKey, SaveManagerAndroid::ExperimentDataKey};
}  // namespace

// Drops the listeners of both events as well, so they must subscribe again afterwards. The
// plugged-in services are forgotten by the GamesServices hook, not here.
void SocialServicesInitializer::Reset() {
  current.reset();
  isAuthenticated = false;
  hasSaveProcess = false;
  hasLoadProcess = false;
  slotId.clear();
  RestoreFailedEvent.clear();
  AuthenticatedEvent.clear();
}

void SocialServicesInitializer::Init() {
  engine::Log::info("LOADING: SocialServicesInitializer");
  // After a successful sign-in a repeated call does nothing; after a failed one it asks again.
  if (isAuthenticated) return;
  try {
    if (!current) current = std::make_unique<SocialServicesInitializer>();
    cloud::IGamesServices* services = cloud::GamesServices::Get();
    if (!services) {
      engine::Log::info("SAVES: no games services on this device; the player stays signed out");
      return;
    }
    services->Activate();
    services->Authenticate(&SocialServicesInitializer::AuthenticateHandler);
  } catch (const std::exception& e) {
    engine::Log::exception(e);
  }
}

void SocialServicesInitializer::AuthenticateHandler(bool success) {
  isAuthenticated = success;
  engine::Log::warningf("AuthenticateHandler = {}", TrueFalse(success));
  cloud::IGamesServices* services = cloud::GamesServices::Get();
  // LocalUserId is empty while signed out, so listeners get an answer after a failed sign-in too,
  // with an empty id.
  std::string id = services ? services->LocalUserId() : std::string();
  AuthenticatedEvent.invoke(id);
}

// The search starts at the number of games and counts up to the first free name. With only
// "GPG_Data_1" and "GPG_Data_2" left, n starts at 2, that name is taken, and 3 gives "GPG_Data_3".
std::string SocialServicesInitializer::ChooseSlotName(const std::vector<cloud::SavedGame>& games) {
  auto taken = [&](const std::string& name) {
    return std::any_of(games.begin(), games.end(), [&](const cloud::SavedGame& g) { return g.Filename == name; });
  };
  auto nameFor = [](size_t n) { return n == 0 ? std::string(SlotBaseName) : fmt::format("{}_{}", SlotBaseName, n); };
  // A deleted lower slot can make the count name an existing slot; its owner must keep it.
  size_t n = games.size();
  while (taken(nameFor(n))) ++n;
  return nameFor(n);
}

void SocialServicesInitializer::Save(std::string data, bool force) {
  if (!force && !isAuthenticated) return;
  engine::Log::warningf("SAVES: There is a save process => {}", TrueFalse(hasSaveProcess));
  // A request made during a write is dropped, not queued. Leaving before saveData is assigned
  // keeps the bytes of the running write intact.
  if (hasSaveProcess) return;
  cloud::IGamesServices* services = cloud::GamesServices::Get();
  if (!services) return;
  if (!current) current = std::make_unique<SocialServicesInitializer>();
  current->saveData = std::move(data);
  // The remembered name is read only while slotId is empty. If the preference is empty too, the
  // list of saved games is fetched first to choose a name.
  if (slotId.empty()) slotId = SPlayerPrefs::GetString(GpgDataSlotKey, "");
  hasSaveProcess = true;
  if (slotId.empty())
    services->FetchSavedGames(cloud::ReadSource::NetworkOnly, &SocialServicesInitializer::OnFetchHandler);
  else
    services->OpenSavedGame(slotId, cloud::ReadSource::CacheOrNetwork, cloud::ConflictPolicy::KeepOriginal,
                            &SocialServicesInitializer::OnOpenedSaveSlotForSaving);
}

void SocialServicesInitializer::OnFetchHandler(cloud::Status status, const std::vector<cloud::SavedGame>& games) {
  if (status != cloud::Status::Success) {
    engine::Log::info("SAVES: (FETCH) FAIL");
    hasSaveProcess = false;
    return;
  }
  // The name is stored before anything is written under it, so later runs open this slot directly
  // instead of choosing another.
  slotId = ChooseSlotName(games);
  engine::Log::infof("SAVES: (FETCH) Amount saves {}. Slot is {}", games.size(), slotId);
  SPlayerPrefs::SetString(GpgDataSlotKey, slotId);
  // Must be cleared before Save is called, or Save would take this chain for a running write and
  // return.
  hasSaveProcess = false;
  // Starts the write again with the slot now known, so this pass opens it instead of fetching. It
  // is forced because the first request has already passed the sign-in check.
  Save(current ? current->saveData : std::string(), true);
}

void SocialServicesInitializer::OnOpenedSaveSlotForSaving(cloud::Status status, const cloud::SavedGame& game) {
  if (status != cloud::Status::Success) {
    hasSaveProcess = false;
    engine::Log::warning("SAVES: Can't open slot for saving!");
    return;
  }
  cloud::IGamesServices* services = cloud::GamesServices::Get();
  // Reset may have dropped the instance between the request and this answer, and the bytes with
  // it.
  if (!services || !current) {
    hasSaveProcess = false;
    return;
  }
  services->CommitSavedGame(game, current->saveData, [](cloud::Status committed, const cloud::SavedGame&) {
    if (committed == cloud::Status::Success)
      engine::Log::warning("SAVES: Game written!");
    else
      engine::Log::warningf("SAVES: Error saving game to Cloud: {}", cloud::StatusName(committed));
    // Cleared on success and on failure alike; a failed commit is only logged, and the next Save
    // request tries again with its own data.
    hasSaveProcess = false;
  });
}

void SocialServicesInitializer::LoadFromSlot(const cloud::SavedGame& game) {
  engine::Log::infof("SAVES: Can Be Loaded!!!! slot is: {}", game.Filename);
  // A second pick is ignored while a restore is running.
  if (hasLoadProcess) return;
  hasLoadProcess = true;
  cloud::IGamesServices* services = cloud::GamesServices::Get();
  if (!services) {
    FailRestore();
    return;
  }
  // LastKnownGood is asked for here, while the write path opens its slot with KeepOriginal.
  services->OpenSavedGame(game.Filename, cloud::ReadSource::CacheOrNetwork, cloud::ConflictPolicy::LastKnownGood,
                          &SocialServicesInitializer::OnOpenedSaveSlotForLoading);
}

// A request already sent is not stopped. The open and read handlers find the flag cleared and
// leave the local records alone.
void SocialServicesInitializer::CancelLoading() {
  hasLoadProcess = false;
  PlayerDataState::CanSaving = true;
}

void SocialServicesInitializer::FailRestore() {
  // The state is released before the event, so a listener may start another restore from inside
  // its handler.
  CancelLoading();
  RestoreFailedEvent.invoke();
}

void SocialServicesInitializer::OnOpenedSaveSlotForLoading(cloud::Status status, const cloud::SavedGame& game) {
  // Cancelled before the slot was opened: slotId has not changed yet, so there is nothing to undo.
  if (!hasLoadProcess) return;
  if (status != cloud::Status::Success) {
    engine::Log::infof("SAVES: FAIL LOADING SLOT: {}", game.Filename);
    FailRestore();
    return;
  }
  engine::Log::infof("SAVES: Success LOADING SLOT: {}", game.Filename);
  // Changed in memory only. The read handler stores the name once the records are written, or goes
  // back to the remembered one.
  slotId = game.Filename;
  cloud::IGamesServices* services = cloud::GamesServices::Get();
  if (!services) {
    FailRestore();
    return;
  }
  services->ReadSavedGame(game, &SocialServicesInitializer::OnFinishedReadingHandler);
}

void SocialServicesInitializer::OnFinishedReadingHandler(cloud::Status status, const std::string& data) {
  if (!hasLoadProcess) {
    // Cancelled meanwhile: this installation goes on writing its own slot.
    slotId = SPlayerPrefs::GetString(GpgDataSlotKey, "");
    return;
  }
  engine::Log::infof("OnFinishedReadingHandler {}", cloud::StatusName(status));
  if (status != cloud::Status::Success) {
    slotId = SPlayerPrefs::GetString(GpgDataSlotKey, "");
    FailRestore();
    return;
  }
  AndroidCloudSaveModel model = SaveManagerAndroid::GetAndroidCloudModelFromBytes(data);
  // A count of 0 is taken as no usable save. The check comes before any local record is touched.
  if (model.PlayerSave->SaveCount == 0) {
    engine::Log::warning("SAVES: the chosen saved game holds no usable save; nothing restored");
    slotId = SPlayerPrefs::GetString(GpgDataSlotKey, "");
    FailRestore();
    return;
  }
  model.PlayerSave->ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = false;
  if (!WriteRestoredRecords(model)) {
    slotId = SPlayerPrefs::GetString(GpgDataSlotKey, "");
    FailRestore();
    return;
  }
  // Stored only after all four records are written, so a failed restore leaves the remembered slot
  // as it was. From the next run on, writes go to the restored slot.
  SPlayerPrefs::SetString(GpgDataSlotKey, slotId);
  // The load flag stays set on this path, so LoadFromSlot accepts no further pick before the game
  // ends.
  engine::Platform::quit();
}

// Works in three steps: copy the local records aside, write the restored ones, and put the copies
// back if a write fails. Returns true only when all four records were written.
bool SocialServicesInitializer::WriteRestoredRecords(const AndroidCloudSaveModel& model) {
  // A save still being written would land over the restored records.
  SaveWriter::Wait();
  auto& store = engine::Preferences::store();
  // The stored values are copied unchanged, so they decrypt as the originals did.
  std::vector<std::pair<std::string, std::optional<std::string>>> kept;
  try {
    for (const char* key : RestoredKeys) {
      std::string storedKey = SPlayerPrefs::GetEncryptKey(key);
      std::optional<std::string> value;
      // A record that does not exist is kept as no value, so putting it back deletes the key
      // instead of leaving an empty text there.
      if (store.has_key(storedKey)) value = store.get_string(storedKey, "");
      if (value) store.set_string(SPlayerPrefs::GetEncryptKey(std::string(key) + BeforeRestoreSuffix), *value);
      kept.emplace_back(storedKey, std::move(value));
    }
    // The copies are flushed before the first record is overwritten; if this fails, the restore
    // stops with the records still untouched.
    store.flush();
  } catch (const engine::PreferenceStoreError& e) {
    engine::Log::errorf("SAVES: the local saves could not be kept before the restore: {}", e.what());
    return false;
  }
  // The chain stops at the first failed write. If the history fails, the player save is already
  // replaced while the event and experiment data are not.
  const bool written =
      SaveController::SavePrefData(SaveManagerBase::DataKey, *model.PlayerSave) &&
      SaveController::SavePrefData(SaveManagerBase::HistoryKey, *model.HistorySaveData) &&
      SaveController::SavePrefText(SaveManagerAndroid::EventDataKey, engine::json::dump(model.EventData)) &&
      SaveController::SavePrefText(SaveManagerAndroid::ExperimentDataKey, engine::json::dump(model.ExperimentData));
  if (written) return true;
  engine::Log::error("SAVES: the restored saves could not be written; the local ones are put back");
  try {
    // All four are put back, including those not reached. The keys here are already encrypted, so
    // the store is used directly; going through SPlayerPrefs would encrypt them again.
    for (const auto& [storedKey, value] : kept) {
      if (value)
        store.set_string(storedKey, *value);
      else
        store.delete_key(storedKey);
    }
    store.flush();
  } catch (const engine::PreferenceStoreError& e) {
    engine::Log::errorf("SAVES: the local saves could not be put back; they stay under \"{}\" keys: {}",
                        BeforeRestoreSuffix, e.what());
  }
  // False even when the old records are back in place, so the caller reports the restore as
  // failed.
  return false;
}
