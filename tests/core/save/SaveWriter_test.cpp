#include "core/save/SaveWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

  // An autosave, as the game makes it: the frame goes on while the writer writes.
  static void SaveInTheBackground() {
    SaveWriter::InBackground background;
    PlayerData::Save(false);
  }
  // An autosave whose write the gate holds; answers the writes done by then.
  static uint64_t HoldTheWriterOnASave(WriteGate& gate) {
    gate.Install();
    SaveInTheBackground();
    gate.WaitUntilHeld();
    return SaveWriter::Writes();
  }
  // The first save stores the JSON flag, which every later save reads: a read of a record waits for the saves on
  // their way that set it, so a test holding the writer holds a later save.
  static void FirstSave() {
    PlayerData::Save(false);
    ASSERT_TRUE(SaveWriter::Wait());
  }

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
      {"the history changed too", [] { PlayerData::GetSaveManager()->HistorySaveData->ActualVersion = "9.9.9"; }, 2},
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
  FirstSave();
  WriteGate gate;
  const uint64_t writesHeld = HoldTheWriterOnASave(gate);
  SaveInTheBackground();
  SaveInTheBackground();
  SaveInTheBackground();
  EXPECT_EQ(PlayerData::GetCountSaves(), 5u);
  EXPECT_EQ(fileWrites, 1) << "nothing is written while the writer is held";
  gate.Release();
  EXPECT_TRUE(SaveWriter::Wait());
  EXPECT_EQ(SaveWriter::Writes() - writesHeld, 2u) << "the held write and one for the three saves after it";
  EXPECT_EQ(fileWrites, 3);
  EXPECT_EQ(SaveCountOnDisk(), 5u);
}

// Leaving the game while an autosave is being written: the save at focus loss waits for it and for itself, so
// the last save is on disk before the game goes on to quit, and closing the store after it loses nothing. The
// same whether the writer merges saves (a window) or writes every one (headless).
class SaveAtQuitTest : public SaveWriterTest, public testing::WithParamInterface<SaveWriter::Order> {};

TEST_P(SaveAtQuitTest, TheSaveAtQuitWaitsForTheWriteUnderWayAndIsOnDiskWhenItReturns) {
  SaveWriter::SetThreaded(true, GetParam());
  FirstSave();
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
  EXPECT_EQ(fileWrites, 3);
  EXPECT_EQ(SaveCountOnDisk(), 3u);
  SaveWriter::SetThreaded(false);
  engine::Preferences::set_store(nullptr);
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(Folder()));
  EXPECT_EQ(SaveController::LoadPrefData<HistorySaveData>(SaveManagerBase::HistoryKey)->ActualVersion, "at quit");
  EXPECT_EQ(SaveController::LoadPrefData<SaveData>(SaveManagerBase::DataKey)->SaveCount, 3u);
}

INSTANTIATE_TEST_SUITE_P(BothWriters, SaveAtQuitTest,
                         testing::Values(SaveWriter::Order::Merged, SaveWriter::Order::EverySave),
                         [](const testing::TestParamInfo<SaveWriter::Order>& info) {
                           return info.param == SaveWriter::Order::Merged ? "Merged" : "EverySave";
                         });

// A headless run's writer: the autosaves handed over while one is held are each written, in the order they were
// asked for, one flush each; the game goes on meanwhile, and a read of the player's record waits for them.
TEST_F(SaveWriterTest, EveryAutosaveIsWrittenInOrderWhileTheGameGoesOn) {
  SaveWriter::SetThreaded(true, SaveWriter::Order::EverySave);
  FirstSave();
  const std::string dataName = SPlayerPrefs::GetEncryptKey(SaveManagerBase::DataKey);
  std::mutex flushedMutex;
  std::vector<uint32_t> flushed;  // the save count the store holds at each flush
  auto* store = dynamic_cast<engine::FilePreferenceStore*>(&engine::Preferences::store());
  ASSERT_NE(store, nullptr);
  store->set_step_hook([&](FlushStep step) {
    if (step != FlushStep::SyncFolder) return 0;
    SaveData save;
    engine::json::from_string(SPlayerPrefs::Decrypt(store->get_string(dataName, "")), save);
    std::lock_guard lock(flushedMutex);
    flushed.push_back(save.SaveCount);
    return 0;
  });
  WriteGate gate;
  const uint64_t writesHeld = HoldTheWriterOnASave(gate);
  SaveInTheBackground();
  SaveInTheBackground();
  EXPECT_EQ(PlayerData::GetCountSaves(), 4u) << "the game went on while the writer was held";
  EXPECT_FALSE(SaveWriter::Idle());
  gate.Release();
  // Read through the game's own path: it waits for the saves on their way, so it sees the newest.
  EXPECT_EQ(SaveController::LoadPrefData<SaveData>(SaveManagerBase::DataKey)->SaveCount, 4u);
  EXPECT_TRUE(SaveWriter::Wait());
  EXPECT_EQ(SaveWriter::Writes() - writesHeld, 3u) << "the held write and one for each save after it";
  std::lock_guard lock(flushedMutex);
  EXPECT_EQ(flushed, (std::vector<uint32_t>{2, 3, 4}));
}

}  // namespace
