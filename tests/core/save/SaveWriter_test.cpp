#include "core/save/SaveWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "core/PlayerData.h"
#include "core/save/SaveController.h"
#include "core/save/SaveManagerAndroid.h"
#include "core/save/SaveTestSupport.h"
#include "core/save/SideSaves.h"
#include "engine/json/Json.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/Preferences.h"

namespace {

using FlushStep = engine::FilePreferenceStore::FlushStep;

// Holds the writer in its next write until released, so a test knows a save is under way without timing it.
class WriteGate {
 public:
  ~WriteGate() { SaveWriter::SetBeforeWrite(nullptr); }
  void Install() {
    SaveWriter::SetBeforeWrite([this] {
      std::unique_lock lock(mutex);
      if (used) return;
      used = entered = true;
      changed.notify_all();
      changed.wait(lock, [this] { return released; });
    });
  }
  void WaitUntilHeld() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return entered; });
  }
  void Release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  bool used = false, entered = false, released = false;
};

// The game's save on a store in files, counting what its flushes do.
class SaveWriterTest : public savetest::SaveTest {
 protected:
  SaveWriterTest() {
    OpenStore();
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  ~SaveWriterTest() override { SaveWriter::SetThreaded(false); }

  void OpenStore() {
    auto owned = std::make_unique<engine::FilePreferenceStore>(Folder());
    owned->set_step_hook([this](FlushStep step) {
      if (step == FlushStep::WriteSpare) ++fileWrites;
      if (step == FlushStep::SyncFolder) ++flushes;
      return 0;
    });
    engine::Preferences::set_store(std::move(owned));
  }
  std::filesystem::path Folder() const { return dataFolder / "store"; }

  // The save count prefs.json holds, read as the next start would.
  uint32_t SaveCountOnDisk() {
    engine::FilePreferenceStore onDisk(Folder());
    const std::string name = SPlayerPrefs::GetEncryptKey(SaveManagerBase::DataKey);
    SaveData save;
    engine::json::from_string(SPlayerPrefs::Decrypt(onDisk.get_string(name, "")), save);
    return save.SaveCount;
  }

  std::atomic<int> fileWrites{0};
  std::atomic<int> flushes{0};
};

// One save is one write of prefs.json and one flush, however many records changed; a record is encrypted again
// only when its text changed.
TEST_F(SaveWriterTest, ASaveWritesTheStoreOnceAndEncryptsOnlyTheRecordsThatChanged) {
  struct Case {
    const char* what;
    std::function<void()> change;
    uint64_t encrypted;  // the player's save changes at every save: its stamps
  } cases[] = {
      {"the first save: every record and the JSON flag", [] {}, 5},
      {"only the stamps changed", [] {}, 1},
      {"the history changed too",
       [] { PlayerData::GetSaveManager()->HistorySaveData->ActualVersion = "9.9.9"; }, 2},
      {"the history as it was saved last", [] {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const int writesBefore = fileWrites, flushesBefore = flushes;
    const uint64_t encryptedBefore = SaveWriter::EncryptedRecords();
    PlayerData::Save(false);
    EXPECT_EQ(fileWrites - writesBefore, 1);
    EXPECT_EQ(flushes - flushesBefore, 1);
    EXPECT_EQ(SaveWriter::EncryptedRecords() - encryptedBefore, c.encrypted);
    EXPECT_EQ(SaveCountOnDisk(), PlayerData::GetCountSaves());
  }
  for (const std::string& name : SaveManagerAndroid::StoredRecordKeys())
    EXPECT_TRUE(engine::Preferences::has_key(name)) << name;
  EXPECT_EQ(SaveController::LoadPrefData<HistorySaveData>(SaveManagerBase::HistoryKey)->ActualVersion, "9.9.9");
}

// With the writer thread, a save in the background returns while the last one is still written; the saves asked
// for meanwhile join into one write, and the newest of them is what reaches the disk.
TEST_F(SaveWriterTest, SavesAskedForWhileOneIsWrittenJoinTheNextWriteAndTheNewestWins) {
  SaveWriter::SetThreaded(true);
  WriteGate gate;
  gate.Install();
  auto saveInTheBackground = [] {
    SaveWriter::InBackground background;
    PlayerData::Save(false);
  };
  saveInTheBackground();
  gate.WaitUntilHeld();
  const uint64_t writesHeld = SaveWriter::Writes();
  saveInTheBackground();
  saveInTheBackground();
  saveInTheBackground();
  EXPECT_EQ(PlayerData::GetCountSaves(), 4u);
  EXPECT_EQ(fileWrites, 0) << "nothing is written while the writer is held";
  gate.Release();
  EXPECT_TRUE(SaveWriter::Wait());
  EXPECT_EQ(SaveWriter::Writes() - writesHeld, 2u) << "the held write and one for the three saves after it";
  EXPECT_EQ(fileWrites, 2);
  EXPECT_EQ(SaveCountOnDisk(), 4u);
}

// Leaving the game while an autosave is being written: the save at focus loss waits for it and for itself, so
// the last save is on disk before the game goes on to quit, and closing the store after it loses nothing.
TEST_F(SaveWriterTest, TheSaveAtQuitWaitsForTheWriteUnderWayAndIsOnDiskWhenItReturns) {
  SaveWriter::SetThreaded(true);
  WriteGate gate;
  gate.Install();
  {
    SaveWriter::InBackground background;
    PlayerData::Save(false);
  }
  gate.WaitUntilHeld();
  // Released from inside the quit's own save, so the autosave is surely under way when the quit begins.
  SideSaves::Set({{.Load = {}, .Save = [&gate] { gate.Release(); }, .Key = "", .GetSave = {}}});
  PlayerData::GetSaveManager()->HistorySaveData->ActualVersion = "at quit";
  PlayerData::Save(false);
  EXPECT_EQ(fileWrites, 2);
  EXPECT_EQ(SaveCountOnDisk(), 2u);
  SaveWriter::SetThreaded(false);
  engine::Preferences::set_store(nullptr);
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(Folder()));
  EXPECT_EQ(SaveController::LoadPrefData<HistorySaveData>(SaveManagerBase::HistoryKey)->ActualVersion, "at quit");
  EXPECT_EQ(SaveController::LoadPrefData<SaveData>(SaveManagerBase::DataKey)->SaveCount, 2u);
}

}  // namespace
