#pragma once

#include <cstdint>
#include <string>

#include "services/notifications/INotificationManager.h"

// The game's way to the device's local notifications. Ids fold into the 32 the manager keeps.
class LocalNotification {
 public:
  enum class AndroidSmallIcon { Cat = 0, Done, Chest, Crystal, Flash, Info, Lamp, Plane, Tank, Target, Train };

  static constexpr int MaxNotifications = 32;
  static constexpr const char* MainActivityClassName = "com.vontaro.glimmora.MainActivity";

  // Posts one notice after delayInSec seconds; answers the id used (id modulo 32).
  static int SendNotification(int id, int64_t delayInSec, const std::string& title, const std::string& message,
                              AndroidSmallIcon smallIcon, const std::string& bigIcon, const std::string& key,
                              bool sound, bool vibrate);
  // Cancels the ids 0 to 31, one by one.
  static void CancelAllNotifications();
  static std::string GetNotificationKey();

  // Null: no device side, the calls only log.
  static void SetManager(INotificationManager* plugged) { manager = plugged; }
  static INotificationManager* GetManager() { return manager; }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline INotificationManager* manager = nullptr;
};
