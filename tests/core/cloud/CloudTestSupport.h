/*
 * Shared fixture for the cloud tests, which signs a player in, steps the app until cloud work is
 * done, and reads or writes slot files directly on disk. Call StartSignedIn before any save or
 * restore, and Settle after it, because the calls finish over several frames.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "core/PlayerData.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/save/SaveManagerAndroid.h"
#include "core/save/SaveTestSupport.h"
#include "platform/SavedGamesRoute.h"
#include "platform/WebCalls.h"

namespace cloudtest {

// A signed-in player with a loaded save, and the built-in saved-game store under the data folder.
class CloudTest : public savetest::SaveTest {
 protected:
  // Returns void because the ASSERT macros leave the function they stand in with a plain return.
  void StartSignedIn() {
    PlayerData::LoadSaves();
    PlayerData::Init();
    ASSERT_TRUE(PlayerData::IsInited());
    SocialServicesInitializer::Init();
    Frames(2);
    ASSERT_TRUE(SocialServicesInitializer::IsAuthenticated());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.step(1.f / 60);
  }
  // Frames until no saved-game call is pending (a loopback server answers from another thread).
  void Settle() {
    // Bounds the wait to 5 s, so a call that does not end makes the test's own checks fail instead
    // of hanging the run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Steps at least once, so a request made just before gets a frame. The save flag is watched as
    // well as the call queue, since one save is a chain of several calls.
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app.step(1.f / 60);
    } while ((!platform::WebCalls::instance().idle() || SocialServicesInitializer::HasSaveProcess()) &&
             std::chrono::steady_clock::now() < deadline);
    Frames(2);
  }
  std::filesystem::path SlotFile(const std::string& name) const { return dataFolder / "cloud" / (name + ".save"); }
  void WriteSlot(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(dataFolder / "cloud");
    std::ofstream(SlotFile(name), std::ios::binary) << bytes;
  }
  std::string ReadSlot(const std::string& name) const {
    // A missing file gives an empty string, just as an empty one does. Test SlotFile for existence
    // to tell them apart.
    std::ifstream in(SlotFile(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The bytes of a cloud record holding a save with that count.
  static std::string CloudBytes(uint32_t saveCount, double money = 1234, bool givenBack = true) {
    AndroidCloudSaveModel model;
    model.PlayerSave->SaveCount = saveCount;
    model.PlayerSave->ResourcesData.Money = money;
    model.PlayerSave->ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = givenBack;
    model.HistorySaveData->ActualVersion = "9.9.9";
    model.EventData = {{"FromCloud", true}};
    model.ExperimentData = {{"Experiments", nlohmann::ordered_json::array()}};
    return SaveManagerAndroid::GetBytesFromAndroidCloudModel(model);
  }
};

}  // namespace cloudtest
