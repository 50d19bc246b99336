#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "services/notifications/INotificationManager.h"

namespace platform {

// The stand-in of the device's notification manager: the scheduled notices, kept in
// <data dir>/notifications.json (rewritten whole after each change, an object of notices by id) so a look at
// the file shows what the phone would post. Nothing is ever posted on the desktop.
class LocalNotificationStore : public INotificationManager {
 public:
  static constexpr const char* FileName = "notifications.json";

  // The store of the current data folder, made on first use (again after the folder changed).
  static LocalNotificationStore& instance();

  explicit LocalNotificationStore(std::filesystem::path file);

  void SendNotification(const LocalNotice& notice) override;
  void CancelNotification(int id) override;
  std::string LaunchKey() const override { return launchKey; }
  // The key a tap on a notice hands to the game it starts (tests, the command line).
  void SetLaunchKey(std::string key) { launchKey = std::move(key); }

  const std::map<int, LocalNotice>& Scheduled() const { return scheduled; }
  const std::filesystem::path& File() const { return file; }

 private:
  void Load();
  void Write() const;

  std::filesystem::path file;
  std::map<int, LocalNotice> scheduled;
  std::string launchKey;
};

}  // namespace platform
