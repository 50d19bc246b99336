#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/ProcessState.h"

#include "services/notifications/INotificationManager.h"

namespace platform {

// The stand-in of the device's notification manager: the scheduled notices, kept in
// <data dir>/notifications.json (rewritten whole after each change, an object of notices by id, each with the
// unix time it is due at) so a look at the file shows what the phone would post. Nothing is ever posted on the
// desktop, so nothing shows while the game is closed.
class LocalNotificationStore : public INotificationManager {
 public:
  static constexpr const char* FileName = "notifications.json";

  // The store of the current data folder, made on first use (again after the folder changed).
  static LocalNotificationStore& instance();

  explicit LocalNotificationStore(std::filesystem::path file);

  void SendNotification(const LocalNotice& notice) override;
  void CancelNotification(int id) override;
  std::string LaunchKey() const override { return launchKey; }
  // The key a tap on a notice hands to the game it starts: --notification-key, empty without it.
  static void SetLaunchKey(std::string key) { launchKey = std::move(key); }
  // Unix seconds now, for the due times (the system clock unless a test sets one).
  static void SetClock(std::function<double()> now) { clock = std::move(now); }

  const std::map<int, LocalNotice>& Scheduled() const { return scheduled; }
  const std::filesystem::path& File() const { return file; }

 private:
  void Load();
  void Write() const;

  std::filesystem::path file;
  std::map<int, LocalNotice> scheduled;
  // Due times by id, unix seconds.
  std::map<int, double> due;

  static inline std::string launchKey;
  static inline std::function<double()> clock;
  static inline const bool joinedProcessState = engine::ProcessState::join("platform::LocalNotificationStore", [] {
    launchKey.clear();
    clock = nullptr;
  });
};

}  // namespace platform
