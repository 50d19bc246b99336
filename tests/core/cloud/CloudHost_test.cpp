/*
 * Runs saving and restoring against a loopback HTTP server and breaks one operation at a time. A
 * failed step must end its process and clear the in-progress flag, or later saves would be turned
 * away. The server's address goes into the config before sign-in, so that the cloud calls reach
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/cloud/CloudTestSupport.h"
#include "core/cloud/LoopbackCloudServer.h"
#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveController.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"

namespace {

class CloudHostTest : public cloudtest::CloudTest {
 protected:
  void SetUp() override {
    engine::Config::instance().load_text(R"({"CloudHost": ")" + server.Url() + R"("})");
    StartSignedIn();
  }
  cloudtest::LoopbackCloudServer server;
};

TEST_F(CloudHostTest, AFailedStepEndsTheWriteAndTheNextForcedSaveWritesAgain) {
  struct Case {
    const char* operation;
    const char* logged;
  } cases[] = {
      {"list", "SAVES: (FETCH) FAIL"},
      {"open", "SAVES: Can't open slot for saving!"},
      {"commit", "SAVES: Error saving game to Cloud: InternalError"},
  };
  for (const Case& c : cases) {
    server.Fail(c.operation);
    PlayerData::Save(true);
    Settle();
    EXPECT_FALSE(SocialServicesInitializer::HasSaveProcess()) << c.operation;
    // The log runs on through the cases, so a count of one also shows that no earlier case had
    // logged this message.
    EXPECT_THAT(log.with(c.logged), ::testing::SizeIs(1)) << c.operation;
    server.Heal();
  }
  // List and open fail before any bytes are sent, and the server answers a failing commit before
  // storing its body.
  EXPECT_TRUE(server.Stored("GPG_Data").empty());
  PlayerData::Save(true);
  Settle();
  EXPECT_EQ(SaveManagerAndroid::GetAndroidCloudModelFromBytes(server.Stored("GPG_Data")).PlayerSave->SaveCount,
            PlayerData::GetCountSaves());
  EXPECT_THAT(log.with("SAVES: Game written!"), ::testing::SizeIs(1));
  // The cloud files of the built-in store stay untouched.
  EXPECT_FALSE(std::filesystem::exists(SlotFile("GPG_Data")));
}

TEST_F(CloudHostTest, AFailedOpenOrReadEndsTheRestoreAndUnblocksSaving) {
  PlayerData::Save(true);
  Settle();
  const std::string local = *SaveController::LoadPrefText("Data");
  int failures = 0;
  SocialServicesInitializer::RestoreFailedEvent.add([&] { ++failures; });
  for (const char* operation : {"open", "read"}) {
    server.Fail(operation);
    // Blocked by hand before each attempt, so finding it true afterwards proves that the failure
    // path lifted the block.
    PlayerData::CanSaving = false;
    SocialServicesInitializer::LoadFromSlot({"GPG_Data"});
    Settle();
    EXPECT_TRUE(PlayerData::CanSaving) << operation;
    EXPECT_FALSE(SocialServicesInitializer::HasLoadProcess()) << operation;
    EXPECT_FALSE(engine::Platform::quit_requested()) << operation;
    EXPECT_EQ(*SaveController::LoadPrefText("Data"), local) << operation;
    server.Heal();
  }
  EXPECT_EQ(failures, 2);
  // Both failures raise the event, but just one of the two writes this line.
  EXPECT_THAT(log.with("SAVES: FAIL LOADING SLOT: GPG_Data"), ::testing::SizeIs(1));
}

}  // namespace
