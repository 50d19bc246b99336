/*
 * Passes notices to the plugged manager, with ids folded into a fixed range so that cancelling can
 * go through the whole range without a list of what was posted.
 */
#include "services/notifications/LocalNotification.h"

#include "engine/core/Log.h"

int LocalNotification::SendNotification(int id, int64_t delayInSec, const std::string& title,
                                        const std::string& message, AndroidSmallIcon smallIcon,
                                        const std::string& bigIcon, const std::string& key, bool sound, bool vibrate) {
  // The second modulo keeps negative ids in range: 33 becomes 1 and -1 becomes 31. Ids 32 apart
  // share a slot, so the later notice replaces the earlier.
  int folded = ((id % MaxNotifications) + MaxNotifications) % MaxNotifications;
  if (manager) {
    manager->SendNotification({.Id = folded,
                               .DelayMs = delayInSec * 1000,
                               .Title = title,
                               .Message = message,
                               .SmallIcon = static_cast<int>(smallIcon),
                               .BigIcon = bigIcon,
                               .Sound = sound,
                               .Vibrate = vibrate,
                               .Key = key,
                               .Activity = MainActivityClassName});
  }
  engine::Log::infof("Send android notification {}", folded);
  // The folded id comes back even when no manager is plugged in.
  return folded;
}

void LocalNotification::CancelAllNotifications() {
  if (!manager) return;
  for (int id = 0; id < MaxNotifications; ++id) manager->CancelNotification(id);
}

std::string LocalNotification::GetNotificationKey() { return manager ? manager->LaunchKey() : std::string(); }
