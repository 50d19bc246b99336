#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/startup/GameScenes.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "core/save/SaveTestSupport.h"
#include "engine/json/Json.h"
#include "engine/services/Config.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Preferences.h"
#include "support/StoreFiles.h"

// The whole start-up over a store on disk that was damaged behind the game's back: whatever the damage, the last
// readable save is what the game plays on, and nothing the game cannot read is written over.
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using support::KeptAside;
using support::ReadFile;
using support::StoreSnapshot;

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class DamagedSavesTest : public savetest::SaveTest {
 protected:
  DamagedSavesTest() {
    // A plain new board: the first minutes have their own tests.
    engine::Config::instance().set_builtin(FirstMinutesSetting, "off");
    RegisterGameScenes();
    storeFolder = dataFolder / "store";
  }
  ~DamagedSavesTest() override { engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>()); }

  void OpenStore() { engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(storeFolder)); }
  // Closes it as the game's exit does: what is pending is written, unless writes are held.
  void CloseStore() { engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>()); }

  static std::string SaveWith(uint32_t saveCount, uint64_t diamonds) {
    SaveData save;
    save.SaveCount = saveCount;
    save.ResourcesData.Diamonds = diamonds;
    save.StatisticData.IsAchievementWasCleared = true;
    save.PlanetsData.CreateNewPlanetItem(0, TypeRace::Simple, false);
    return engine::json::to_string(save);
  }

  // The readable save the player had (SaveCount 40, 111 diamonds) in the backup, and a newer one (41, 222) in the
  // main file, which the test then damages.
  void MakeTwoSaves() {
    OpenStore();
    ASSERT_TRUE(SaveController::SavePrefText("Data", SaveWith(40, 111)));
    ASSERT_TRUE(SaveController::SavePrefText("Data", SaveWith(41, 222)));
    CloseStore();
  }

  bool Reached(const char* scene) { return engine::SceneManager::active_scene_name() == scene; }
  // A start until `scene`, ten seconds of play (three autosaves), the game sent to the background, then closed.
  bool Play(const char* scene) {
    OpenStore();
    app.boot(FirstSceneName());
    bool reached = app.run_until([&] { return Reached(scene); }, 600);
    app.run_seconds(10);
    app.go_background();
    app.run_frames(3);
    return reached;
  }

  // The "Data" record the next start reads.
  nlohmann::json StoredSave() {
    OpenStore();
    auto text = SaveController::LoadPrefText("Data");
    CloseStore();
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }

  fs::path storeFolder;
};

// The forms of damage to the main file, the "Data" entry's own forms first. Each makes the damaged text from the
// good file and the stored name of "Data"; "<folder>" stands for a folder in the file's place.
struct Damage {
  const char* name;
  std::string (*make)(const std::string& good, const std::string& dataKey);
};

std::string EditData(const std::string& good, const std::string& key, void (*edit)(nlohmann::json&)) {
  auto doc = nlohmann::json::parse(good);
  edit(doc[key]);
  return doc.dump(1, '\t');
}

const Damage kDamages[] = {
    {"OneChangedByteInTheType",
     [](const std::string& g, const std::string& k) { return EditData(g, k, [](auto& e) { e["t"] = "strinG"; }); }},
    {"ANumberAsTheSave",
     [](const std::string& g, const std::string& k) { return EditData(g, k, [](auto& e) { e = 41; }); }},
    {"NullAsTheSave",
     [](const std::string& g, const std::string& k) { return EditData(g, k, [](auto& e) { e = nullptr; }); }},
    {"TheSaveAsABareString",
     [](const std::string& g, const std::string& k) { return EditData(g, k, [](auto& e) { e = e["v"]; }); }},
    {"TheSaveWithoutItsValue",
     [](const std::string& g, const std::string& k) { return EditData(g, k, [](auto& e) { e.erase("v"); }); }},
    {"AnEmptyObject", [](const std::string&, const std::string&) { return std::string("{}"); }},
    {"AnUnrelatedObject", [](const std::string&, const std::string&) { return std::string(R"({"Data": "mine"})"); }},
    {"CutAfterAQuarter", [](const std::string& g, const std::string&) { return g.substr(0, g.size() / 4); }},
    {"CutInTheMiddle", [](const std::string& g, const std::string&) { return g.substr(0, g.size() / 2); }},
    {"CutBeforeTheEnd", [](const std::string& g, const std::string&) { return g.substr(0, g.size() - 3); }},
    {"AFolderInItsPlace", [](const std::string&, const std::string&) { return std::string("<folder>"); }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedStoreFileTest : public DamagedSavesTest, public ::testing::WithParamInterface<Damage> {};

// Whatever the damage, the game loads the backup's save, plays on from it, and keeps the damaged file as it was.
TEST_P(DamagedStoreFileTest, GivesTheLastReadableSaveAndIsKeptAsItWas) {
  MakeTwoSaves();
  const std::string damaged =
      GetParam().make(ReadFile(storeFolder / "prefs.json"), SPlayerPrefs::GetEncryptKey("Data"));
  fs::remove(storeFolder / "prefs.json");
  if (damaged == "<folder>") {
    fs::create_directory(storeFolder / "prefs.json");
    Write(storeFolder / "prefs.json" / "inside", "someone's file");
  } else {
    Write(storeFolder / "prefs.json", damaged);
  }

  ASSERT_TRUE(Play(GameSceneNames::Main));
  ASSERT_NE(PlayerData::GetSaveManager(), nullptr);
  EXPECT_EQ(PlayerData::GetSaveManager()->SaveData->ResourcesData.Diamonds, 111u) << "the backup's save";
  EXPECT_GT(PlayerData::GetCountSaves(), 40u) << "played on and saved";
  PlayerData::Reset();
  CloseStore();

  auto stored = StoredSave();
  ASSERT_TRUE(stored.is_object()) << "the save is readable afterwards";
  EXPECT_EQ(stored["ResourcesData"]["Diamonds"], 111);
  EXPECT_GT(stored["SaveCount"].get<uint32_t>(), 40u);

  auto kept = KeptAside(storeFolder, "prefs.json");
  ASSERT_EQ(kept.size(), 1u);
  if (damaged == "<folder>")
    EXPECT_EQ(ReadFile(kept[0] / "inside"), "someone's file");
  else
    EXPECT_TRUE(ReadFile(kept[0]) == damaged) << "kept byte for byte";
}

INSTANTIATE_TEST_SUITE_P(Forms, DamagedStoreFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// "Data" decrypts but is not a save: the game stops at "Report Scene" with the record in place, and nothing is
// flushed, so the backup, which holds the last readable save, is neither rotated out nor written over.
class UnreadableSaveTest : public DamagedSavesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableSaveTest, StopsTheGameAndNoFileChanges) {
  const std::string kind = GetParam();
  OpenStore();
  ASSERT_TRUE(SaveController::SavePrefText("Data", SaveWith(40, 111)));
  ASSERT_TRUE(SaveController::SavePrefText("Data", SaveWith(41, 222)));
  if (kind == "NotJson") {
    ASSERT_TRUE(SaveController::SavePrefText("Data", "{not json"));
  } else if (kind == "CutShort") {
    ASSERT_TRUE(SaveController::SavePrefText("Data", SaveWith(42, 333).substr(0, 50)));
  } else {
    engine::Preferences::set_string(SPlayerPrefs::GetEncryptKey("Data"), "!!! not base64 !!!");
    engine::Preferences::flush();
  }
  CloseStore();
  const auto before = StoreSnapshot(storeFolder);

  ASSERT_TRUE(Play(GameSceneNames::Report));
  EXPECT_TRUE(PlayerData::HasFailed());
  PlayerData::Save(true);
  engine::Preferences::set_int("CanShowPersonalizedAds", 0);  // any other write is held too
  PlayerData::Reset();
  CloseStore();

  EXPECT_TRUE(StoreSnapshot(storeFolder) == before) << "a file was written, renamed or removed";
  EXPECT_THAT(log.with("SAVES: nothing is written until the next start"), ::testing::SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Records, UnreadableSaveTest, ::testing::Values("NotJson", "CutShort", "NotBase64"));

// A device id the game cannot read would give every stored key another name: the start stops with an error that
// names the file, and neither the id nor the store is touched.
TEST_F(DamagedSavesTest, AnUnreadableDeviceIdStopsTheGameAndNothingIsWritten) {
  MakeTwoSaves();
  fs::remove(dataFolder / "device-id");
  fs::create_directory(dataFolder / "device-id");
  engine::Platform::set_data_folder(dataFolder);
  const auto before = StoreSnapshot(storeFolder);

  ASSERT_TRUE(Play(GameSceneNames::Report));
  EXPECT_THAT(ReportController::ReportedError(), HasSubstr((dataFolder / "device-id").string()));
  PlayerData::Reset();
  CloseStore();

  EXPECT_TRUE(fs::is_directory(dataFolder / "device-id"));
  EXPECT_TRUE(StoreSnapshot(storeFolder) == before) << "a file was written, renamed or removed";
}

}  // namespace
