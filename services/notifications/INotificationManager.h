#pragma once

#include <cstdint>
#include <string>

// One notice as the device's notification manager takes it.
struct LocalNotice {
  int Id = 0;
  int64_t DelayMs = 0;
  std::string Title;
  std::string Message;
  int SmallIcon = 0;
  // The large icon's picture name: the stand-in keeps names, not pixels.
  std::string BigIcon;
  bool Sound = true;
  bool Vibrate = false;
  std::string Key;
  std::string Activity;
};

// The device side of the local notifications: posts and cancels notices by id. The stand-in lives in platform/;
// app/ plugs it in. A notice posted under an id already scheduled replaces it.
class INotificationManager {
 public:
  virtual ~INotificationManager() = default;
  virtual void SendNotification(const LocalNotice& notice) = 0;
  virtual void CancelNotification(int id) = 0;
  // The key of the notice that launched the game; empty when none did.
  virtual std::string LaunchKey() const = 0;
};
