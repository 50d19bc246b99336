/*
 * Runs save snapshots end to end in a started game: the player's encrypted records are collected
 * into the loader, written as a named JSON file under the data folder, and read back through a
 * callback or through the popups. The fixture starts the game, fetches the shared loader and saves
 * the player once before each test. Some tests call Save and Load directly, others click the
 * developer controls, and the results are read from the files, the preferences store, the log and
 * the open popups.
 */
#include "kit/debug/SaveLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/debug/DeveloperControls.h"
#include "core/PlayerData.h"
#include "core/save/SaveController.h"
#include "core/save/SaveManagerLocalStorage.h"
#include "engine/json/Json.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "kit/debug/CreateSavesPopup.h"
#include "kit/debug/LoadSavesPopup.h"
#include "kit/debug/RewriteSavesPopup.h"
#include "kit/debug/SavesNotExistsPopup.h"
#include "kit/debug/SnapshotRefusedPopup.h"
#include "platform/SavedGamesSelectPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

namespace fs = std::filesystem;
using gametest::GameDriver;

// Binary mode keeps newline translation away from the UTF-16 bytes. A file that cannot be opened
// gives an empty string rather than an error, so a caller checks the size before reading a prefix.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the order and any repeated keys, so comparing two results also compares the sequence of
// the records.
std::vector<std::pair<std::string, std::string>> Pairs(const SavesData& saves) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const SavesItem& item : saves.savesItems) out.emplace_back(item.Key, item.Value);
  return out;
}

class SaveLoaderTest : public ::testing::Test {
 protected:
  // The setting has to be loaded before the game starts, as the click tests need the
  // DeveloperControls object. A failed ASSERT here skips the test body, so the tests use loader
  // without checking it.
  void SetUp() override {
    engine::Config::instance().load_text(R"({"DeveloperControls": true})", "test settings");
    ASSERT_TRUE(game.StartGame());
    loader = SaveLoader::Instance();
    ASSERT_NE(loader, nullptr);
    PlayerData::Save(false);
  }
  // The name goes into the path unchecked: "same" gives SavesData/same.json.
  fs::path File(const std::string& name) const {
    return engine::Platform::data_folder() / "SavesData" / (name + ".json");
  }
  engine::GameObject* Find(const std::string& path) { return game.Find(path); }

  GameDriver game;
  gametest::LogLines log;
  // Borrowed from Instance() in SetUp; the fixture never deletes it.
  SaveLoader* loader = nullptr;
};

TEST_F(SaveLoaderTest, ASnapshotOfTheFourRecordsReadsBackIntoTheSamePairs) {
  // The order is fixed, "Data" first and "PlayersHistoryData" second. The damage cases further
  // down index the records by these positions.
  PlayerData::SafeWithSaveLoaderPlugin(loader->saves);
  ASSERT_EQ(loader->saves.savesItems.size(), 4u);
  EXPECT_EQ(loader->saves.savesItems[0].Key, SPlayerPrefs::GetEncryptKey("Data"));
  EXPECT_EQ(SPlayerPrefs::Decrypt(loader->saves.savesItems[0].Value), *SaveController::LoadPrefText("Data"));
  EXPECT_EQ(loader->saves.savesItems[1].Key, SPlayerPrefs::GetEncryptKey("PlayersHistoryData"));
  // Collecting again without emptying appends four more.
  PlayerData::SafeWithSaveLoaderPlugin(loader->saves);
  // The eight records now hold each key twice, so the round trip below also shows that duplicates
  // and their order survive the file.
  ASSERT_EQ(loader->saves.savesItems.size(), 8u);

  loader->Save("round_trip-1", false);
  const std::string bytes = FileBytes(File("round_trip-1"));
  ASSERT_GE(bytes.size(), 4u);
  // The length 4 is needed because the literal contains zero bytes: without it the string would
  // end at the first one and hold only "{".
  EXPECT_EQ(bytes.substr(0, 4), std::string("{\0\"\0", 4));  // UTF-16LE, no byte-order mark

  std::vector<std::pair<std::string, std::string>> loaded;
  // The lambda writes to a local by reference, which works because Load calls it before returning.
  loader->SetActions(nullptr, [&](const SavesData& saves) { loaded = Pairs(saves); });
  loader->Load("round_trip-1");
  EXPECT_EQ(loaded, Pairs(loader->saves));
}

TEST_F(SaveLoaderTest, AnExistingNameAsksFirstAndNoKeepsTheFile) {
  loader->AddSaveData("a", "1");
  loader->Save("same", false);
  const std::string first = FileBytes(File("same"));
  loader->AddSaveData("b", "2");
  // False means an existing name opens the question instead of writing. The first Save went
  // straight to disk because the name was still free.
  loader->Save("same", false);
  EXPECT_EQ(FileBytes(File("same")), first);
  ASSERT_TRUE(game.Click(Find("RewriteSavesPopup/Window/No")));
  EXPECT_EQ(Find("RewriteSavesPopup"), nullptr);
  EXPECT_EQ(FileBytes(File("same")), first);

  // No has dropped the earlier request, so the save must be asked for again before Yes can write
  // both pairs.
  loader->Save("same", false);
  ASSERT_TRUE(game.Click(Find("RewriteSavesPopup/Window/Yes")));
  std::vector<std::pair<std::string, std::string>> loaded;
  loader->SetActions(nullptr, [&](const SavesData& saves) { loaded = Pairs(saves); });
  loader->Load("same");
  EXPECT_THAT(loaded, ::testing::ElementsAre(std::pair<std::string, std::string>{"a", "1"},
                                             std::pair<std::string, std::string>{"b", "2"}));
}

TEST_F(SaveLoaderTest, AMissingNameShowsOnlyTheNotFoundPopupAndARefusedOneWritesNothing) {
  int loads = 0;
  loader->SetActions(nullptr, [&](const SavesData&) { ++loads; });
  loader->Load("nothing_here");
  EXPECT_EQ(loads, 0);
  ASSERT_NE(Find("SavesNotExistsPopup"), nullptr);
  ASSERT_TRUE(game.Click(Find("SavesNotExistsPopup/Window/Ok")));
  EXPECT_EQ(Find("SavesNotExistsPopup"), nullptr);

  loader->AddSaveData("a", "1");
  // Separators, a space, a dot and an empty name are all refused. True would skip the overwrite
  // question, so nothing but the name check stands between these calls and a file.
  for (const char* name : {"../escape", "a b", "", "dir/name", "x.json"}) {
    loader->Save(name, true);
    loader->Load(name);
  }
  // From SavesData, "../escape" resolves to the data folder itself, so this is where a file that
  // got out would lie.
  EXPECT_FALSE(fs::exists(engine::Platform::data_folder() / "escape.json"));
  EXPECT_TRUE(SaveManagerLocalStorage::Names().empty());
  EXPECT_GE(log.with("snapshot name").size(), 5u);
  EXPECT_EQ(loads, 0);
}

TEST_F(SaveLoaderTest, TheDeveloperControlsSaveAndLoadASnapshotByClicks) {
  ASSERT_TRUE(game.Click(Find("DeveloperControls/Dev")));
  ASSERT_TRUE(game.Click(Find("DeveloperControls/Panel/SaveSnapshot")));
  EXPECT_EQ(Find("DeveloperControls/Panel"), nullptr);
  ASSERT_NE(Find("CreateSavesPopup"), nullptr);
  EXPECT_EQ(Find("CreateSavesPopup/Window/Name")->get_component<SaveNameField>()->text, "snapshot_1");
  ASSERT_TRUE(game.Click(Find("CreateSavesPopup/Window/Yes")));
  EXPECT_EQ(Find("CreateSavesPopup"), nullptr);
  ASSERT_TRUE(fs::exists(File("snapshot_1")));
  // Taken before the money changes, as the reference that loading must bring back.
  const std::string storedData = engine::Preferences::store().get_string(SPlayerPrefs::GetEncryptKey("Data"), "");

  // Another run changes the save; loading the snapshot puts the snapshot's back and quits.
  PlayerData::DataResources->AddMoney(123456, TypeMoney::Coin, false);
  PlayerData::Save(false);
  // Without this check the final comparison could pass even if loading had restored nothing.
  ASSERT_NE(engine::Preferences::store().get_string(SPlayerPrefs::GetEncryptKey("Data"), ""), storedData);
  ASSERT_TRUE(game.Click(Find("DeveloperControls/Dev")));
  ASSERT_TRUE(game.Click(Find("DeveloperControls/Panel/LoadSnapshot")));
  EXPECT_EQ(Find("LoadSavesPopup/Window/Name")->get_component<SaveNameField>()->text, "snapshot_1");
  ASSERT_TRUE(game.Click(Find("LoadSavesPopup/Window/Yes")));
  EXPECT_TRUE(game.QuitRequested());
  EXPECT_EQ(engine::Preferences::store().get_string(SPlayerPrefs::GetEncryptKey("Data"), ""), storedData);
}

TEST_F(SaveLoaderTest, TheDeveloperControlsReachTheCloudSavesAndShowThePacing) {
  ASSERT_TRUE(game.Click(Find("DeveloperControls/Dev")));
  game.Frames(2);
  // The expected text is built from the player's own flag, so the test holds whichever model was
  // drawn.
  auto* logic = Find("DeveloperControls/Panel/NewLogic")->get_component<engine::Text>();
  auto* timer = Find("DeveloperControls/Panel/NowTimer")->get_component<engine::Text>();
  // The model was drawn for this new player at the start.
  EXPECT_EQ(logic->text,
            PlayerData::DataVideoAds->NewInterstitialModelEnabled() ? "New logic: True" : "New logic: False");
  EXPECT_THAT(timer->text, ::testing::StartsWith("Now timer: "));
  ASSERT_TRUE(game.Click(Find("DeveloperControls/Panel/CloudSaves")));
  game.Seconds(0.6);
  EXPECT_NE(game.Popup<platform::SavedGamesSelectPopup>(), nullptr);
}

TEST_F(SaveLoaderTest, ADamagedSnapshotIsRefusedWithAPopupAndReplacesNothing) {
  SavesData good;
  PlayerData::SafeWithSaveLoaderPlugin(good);
  ASSERT_EQ(good.savesItems.size(), 4u);
  // It encrypts and serialises properly, so its case can be refused only for what the save
  // contains.
  SaveData neverSaved;
  struct Case {
    const char* what;
    // A std::function rather than a plain pointer, because one case captures neverSaved.
    std::function<void(SavesData&)> damage;
    bool notASnapshot = false;
  } cases[] = {
      {"a value that does not decrypt", [](SavesData& s) { s.savesItems[0].Value = "AAAAAAAAAAA="; }},
      {"a player save that is not one", [](SavesData& s) { s.savesItems[0].Value = SPlayerPrefs::Encrypt("[1]"); }},
      {"a history that is not one", [](SavesData& s) { s.savesItems[1].Value = SPlayerPrefs::Encrypt("7"); }},
      {"a player save never saved",
       [&](SavesData& s) { s.savesItems[0].Value = SPlayerPrefs::Encrypt(engine::json::to_string(neverSaved)); }},
      {"no player save", [](SavesData& s) { s.savesItems.erase(s.savesItems.begin()); }},
      {"a record the game does not keep",
       [](SavesData& s) {
         // The four good records stay in place here: one unknown key is enough to refuse the whole
         // snapshot.
         s.savesItems.push_back({"elsewhere", SPlayerPrefs::Encrypt("{}")});
       }},
      {"not a snapshot at all", [](SavesData&) {}, true},
  };
  const std::string stored = engine::Preferences::store().get_string(SPlayerPrefs::GetEncryptKey("Data"), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages a new copy, so faults do not add up from one case to the next.
    SavesData damaged = good;
    c.damage(damaged);
    loader->saves = damaged;
    loader->Save("damaged", true);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // clicks load it.
    if (c.notASnapshot) std::ofstream(File("damaged"), std::ios::binary) << "not a snapshot";

    ASSERT_TRUE(game.Click(Find("DeveloperControls/Dev")));
    ASSERT_TRUE(game.Click(Find("DeveloperControls/Panel/LoadSnapshot")));
    ASSERT_TRUE(game.Click(Find("LoadSavesPopup/Window/Yes")));
    ASSERT_NE(Find("SnapshotRefusedPopup"), nullptr);
    if (c.damage && &c == &cases[0]) gametest::KeepShot(game.Screenshot(), "snapshot-refused.png");
    EXPECT_FALSE(game.QuitRequested());
    EXPECT_TRUE(PlayerData::CanSaving);
    EXPECT_EQ(engine::Preferences::store().get_string(SPlayerPrefs::GetEncryptKey("Data"), ""), stored);
    ASSERT_TRUE(game.Click(Find("SnapshotRefusedPopup/Window/Ok")));
    EXPECT_EQ(Find("SnapshotRefusedPopup"), nullptr);
    // The refusal leaves the load popup open beneath it; closing it lets the next case start again
    // from the Dev button.
    ASSERT_TRUE(game.Click(Find("LoadSavesPopup/Window/No")));
  }
  // Seven cases run, but only six of them hold a snapshot that the loader wrote.
  EXPECT_EQ(log.with("SAVES: the snapshot was refused").size(), 6u);
}

}  // namespace
