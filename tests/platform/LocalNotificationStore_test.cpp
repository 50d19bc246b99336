/*
 * Schedules notices through LocalNotification and checks what LocalNotificationStore keeps in its
 * JSON file, an object keyed by notice id. Ids are folded into 0 to 31, a later notice replaces
 * one with the same id, and each write puts out the schedule as the store holds it. Damaged files
 * and ids out of range are planted on disk before the store first reads the folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/GameTestSupport.h"
#include "engine/json/Json.h"
#include "platform/LocalNotificationStore.h"
#include "services/notifications/LocalNotification.h"

namespace {

class LocalNotificationStoreTest : public gametest::GameTest {
 protected:
  // Reads the file itself and not the store's memory, so a change that was never written shows up
  // as a failure.
  nlohmann::json File() {
    std::ifstream in(dataFolder / platform::LocalNotificationStore::FileName);
    std::stringstream text;
    text << in.rdbuf();
    return engine::json::parse(text.str());
  }
};

TEST_F(LocalNotificationStoreTest, ScheduledNoticesAreKeptInTheDataFolderByFoldedId) {
  // A fixed clock makes the due time exact: 1,000,000 plus the delay of 90 s is 1,000,090.
  platform::LocalNotificationStore::SetClock([] { return 1'000'000.0; });
  // Id 33 is above 31 and folds to 33 - 32 = 1, which is both the returned id and the key in the
  // file.
  EXPECT_EQ(LocalNotification::SendNotification(33, 90, "Title", "Message", LocalNotification::AndroidSmallIcon::Chest,
                                                "ui/currency/diamond", "Missions", true, false),
            1);
  LocalNotification::SendNotification(6, 20, "A", "a", LocalNotification::AndroidSmallIcon::Crystal, "", "AmberBox",
                                      true, false);
  LocalNotification::SendNotification(6, 30, "B", "b", LocalNotification::AndroidSmallIcon::Crystal, "", "AmberBox",
                                      true, false);
  nlohmann::json file = File();
  ASSERT_EQ(file.size(), 2u);
  // The delay is passed in seconds and stored in milliseconds.
  EXPECT_EQ(file["1"]["delayMs"], 90000);
  EXPECT_EQ(file["1"]["dueTime"], 1'000'090.0) << "a second of the clock later, plus the delay";
  EXPECT_EQ(file["1"]["key"], "Missions");
  EXPECT_EQ(file["1"]["smallIcon"], 2);
  EXPECT_EQ(file["6"]["title"], "B") << "a notice with an id already scheduled replaces it";
  EXPECT_EQ(log.with("Send android notification 1").size(), 1u);

  LocalNotification::CancelAllNotifications();
  EXPECT_TRUE(File().empty());
}

TEST_F(LocalNotificationStoreTest, ADamagedFileIsLoggedAndReplacedByAnEmptySchedule) {
  int run = 0;
  // Text that does not parse, an array where an object is expected, and an entry whose fields have
  // the wrong types.
  for (const char* text : {"{ not json", "[1, 2]", R"({"3": {"id": "three", "title": 5}})"}) {
    SCOPED_TRACE(text);
    // Each text in a data folder of its own, so the store reads it afresh.
    engine::Platform::set_data_folder(dataFolder / std::to_string(++run));
    std::filesystem::create_directories(engine::Platform::data_folder());
    std::ofstream(engine::Platform::data_folder() / platform::LocalNotificationStore::FileName) << text;
    gametest::LogLines lines;
    EXPECT_TRUE(platform::LocalNotificationStore::instance().Scheduled().empty());
    LocalNotification::SendNotification(0, 5, "T", "M", LocalNotification::AndroidSmallIcon::Crystal, "", "Moneybox",
                                        true, false);
    std::ifstream in(engine::Platform::data_folder() / platform::LocalNotificationStore::FileName);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(engine::json::parse(written.str()).size(), 1u);
    // Counted after the send, so neither the read nor the rewrite may log the damage a second
    // time.
    EXPECT_EQ(lines.with("NOTIFICATIONS:").size(), 1u);
  }
}

TEST_F(LocalNotificationStoreTest, TheLaunchKeyComesFromTheCommandLineAndIsEmptyWithout) {
  EXPECT_EQ(LocalNotification::GetNotificationKey(), "");
  platform::LocalNotificationStore::SetLaunchKey("Missions");
  EXPECT_EQ(LocalNotification::GetNotificationKey(), "Missions");
  engine::Platform::set_data_folder(dataFolder / "other");
  EXPECT_EQ(LocalNotification::GetNotificationKey(), "Missions") << "one launch, whatever the folder";
}

TEST_F(LocalNotificationStoreTest, NoticesWithIdsOutsideTheRangeAreDroppedWithOneLine) {
  nlohmann::json file = nlohmann::json::object();
  // Of these five only 7 and 31 are in range.
  for (int id : {-1, 32, 100000, 7, 31}) file[std::to_string(id)] = {{"id", id}, {"title", "T"}, {"dueTime", 5.0}};
  // Another 20,000 out of range; with -1, 32 and 100000 that makes the 20003 of the log line. One
  // line has to cover them all, or a damaged file would flood the log.
  for (int id = 1000; id < 21000; ++id) file[std::to_string(id)] = {{"id", id}, {"title", "T"}};
  std::filesystem::create_directories(dataFolder);
  std::ofstream(dataFolder / platform::LocalNotificationStore::FileName) << file.dump();

  const auto& scheduled = platform::LocalNotificationStore::instance().Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_TRUE(scheduled.contains(7));
  EXPECT_TRUE(scheduled.contains(31));
  EXPECT_EQ(log.with("have ids outside 0-31; dropped").size(), 1u);
  EXPECT_EQ(log.with("20003 notices").size(), 1u);
  LocalNotification::SendNotification(2, 5, "T", "M", LocalNotification::AndroidSmallIcon::Crystal, "", "Moneybox",
                                      true, false);
  // 7 and 31 from the old file plus the new 2.
  EXPECT_EQ(File().size(), 3u) << "the next write keeps the notices in range only";
}

}  // namespace
