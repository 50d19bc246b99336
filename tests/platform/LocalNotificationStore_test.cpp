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
  nlohmann::json File() {
    std::ifstream in(dataFolder / platform::LocalNotificationStore::FileName);
    std::stringstream text;
    text << in.rdbuf();
    return engine::json::parse(text.str());
  }
};

TEST_F(LocalNotificationStoreTest, ScheduledNoticesAreKeptInTheDataFolderByFoldedId) {
  EXPECT_EQ(LocalNotification::SendNotification(33, 90, "Title", "Message", LocalNotification::AndroidSmallIcon::Chest,
                                                "ui/currency/diamond", "Missions", true, false),
            1);
  LocalNotification::SendNotification(6, 20, "A", "a", LocalNotification::AndroidSmallIcon::Crystal, "", "AmberBox",
                                      true, false);
  LocalNotification::SendNotification(6, 30, "B", "b", LocalNotification::AndroidSmallIcon::Crystal, "", "AmberBox",
                                      true, false);
  nlohmann::json file = File();
  ASSERT_EQ(file.size(), 2u);
  EXPECT_EQ(file["1"]["delayMs"], 90000);
  EXPECT_EQ(file["1"]["key"], "Missions");
  EXPECT_EQ(file["1"]["smallIcon"], 2);
  EXPECT_EQ(file["6"]["title"], "B") << "a notice with an id already scheduled replaces it";
  EXPECT_EQ(log.with("Send android notification 1").size(), 1u);

  LocalNotification::CancelAllNotifications();
  EXPECT_TRUE(File().empty());
}

TEST_F(LocalNotificationStoreTest, ADamagedFileIsLoggedAndWrittenAnewAtTheNextChange) {
  std::filesystem::create_directories(dataFolder);
  std::ofstream(dataFolder / platform::LocalNotificationStore::FileName) << "{ not json";
  LocalNotification::SendNotification(0, 5, "T", "M", LocalNotification::AndroidSmallIcon::Crystal, "", "Moneybox",
                                      true, false);
  EXPECT_EQ(File().size(), 1u);
  EXPECT_EQ(log.with("NOTIFICATIONS:").size(), 1u);
}

}  // namespace
