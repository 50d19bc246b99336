/*
 * Checks how LocalNotification turns the game's calls into calls on the device's notification
 * manager. A recording manager takes the device's place and keeps what it is sent, and the tests
 * compare its lists with the ids, delays and keys they expect.
 */
#include "services/notifications/LocalNotification.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/GameTestSupport.h"

namespace {

// The device side as the game calls it.
class RecordingManager : public INotificationManager {
 public:
  void SendNotification(const LocalNotice& notice) override { sent.push_back(notice); }
  void CancelNotification(int id) override { cancelled.push_back(id); }
  std::string LaunchKey() const override { return launchKey; }

  std::vector<LocalNotice> sent;
  std::vector<int> cancelled;
  std::string launchKey;
};

// The manager is registered by address. The destructor body runs before the members are destroyed,
// so it is taken out again while it still exists.
class LocalNotificationTest : public gametest::GameTest {
 protected:
  LocalNotificationTest() { LocalNotification::SetManager(&manager); }
  ~LocalNotificationTest() override { LocalNotification::SetManager(nullptr); }
  RecordingManager manager;
};

TEST_F(LocalNotificationTest, IdsFoldIntoThirtyTwoAndTheDelayGoesInMilliseconds) {
  struct Case {
    int id;
    int folded;
  };
  // The id sent is the remainder by 32: 65 is 2 * 32 + 1 and gives 1, so ids 1, 33 and 65 share
  // one slot.
  for (const Case& c : {Case{0, 0}, Case{6, 6}, Case{31, 31}, Case{32, 0}, Case{33, 1}, Case{65, 1}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(LocalNotification::SendNotification(c.id, 90, "T", "M", LocalNotification::AndroidSmallIcon::Chest, "",
                                                  "Missions", true, false),
              c.folded);
    EXPECT_EQ(manager.sent.back().Id, c.folded);
  }
  const LocalNotice& last = manager.sent.back();
  // 90 seconds, times 1000.
  EXPECT_EQ(last.DelayMs, 90000);
  EXPECT_EQ(last.SmallIcon, 2);
  EXPECT_EQ(last.Key, "Missions");
  EXPECT_EQ(last.Message, "M");
  EXPECT_TRUE(last.Sound);
  EXPECT_FALSE(last.Vibrate);
  EXPECT_EQ(last.Activity, LocalNotification::MainActivityClassName);
}

TEST_F(LocalNotificationTest, CancellingAllCancelsTheThirtyTwoIdsInAscendingOrder) {
  LocalNotification::CancelAllNotifications();
  std::vector<int> all(32);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(manager.cancelled, all);
}

TEST_F(LocalNotificationTest, TheLaunchKeyIsEmptyWithoutANotice) {
  EXPECT_EQ(LocalNotification::GetNotificationKey(), "");
  manager.launchKey = "Moneybox";
  EXPECT_EQ(LocalNotification::GetNotificationKey(), "Moneybox");
  // With no manager at all the key is empty too, the same answer as for a start without a notice.
  LocalNotification::SetManager(nullptr);
  EXPECT_EQ(LocalNotification::GetNotificationKey(), "");
}

}  // namespace
