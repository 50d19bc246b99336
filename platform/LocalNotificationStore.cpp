/*
 * Holds the schedule in two maps that share their ids, one of notices and one of due times, and
 * mirrors both to a JSON file. The constructor reads that file once through Load; from then on the
 * maps lead, and each change rewrites the whole file through Write. instance() replaces the store
 * when the data folder changes, which destroys the old one, so callers fetch it anew instead of
 * keeping the reference.
 */
#include "platform/LocalNotificationStore.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/services/Platform.h"
#include "platform/WholeFile.h"
#include "services/notifications/LocalNotification.h"

namespace platform {

namespace {

nlohmann::ordered_json ToJson(const LocalNotice& n, double due) {
  return {{"id", n.Id},           {"delayMs", n.DelayMs},  {"dueTime", due},
          {"title", n.Title},     {"message", n.Message},  {"smallIcon", n.SmallIcon},
          {"bigIcon", n.BigIcon}, {"sound", n.Sound},      {"vibrate", n.Vibrate},
          {"key", n.Key},         {"activity", n.Activity}};
}

// A missing key takes the default given here, while a value of the wrong kind, such as text for a
// number, throws; Load catches that. The due time is not part of the notice, so Load reads it
// separately.
LocalNotice FromJson(const nlohmann::json& j) {
  LocalNotice n;
  n.Id = j.value("id", 0);
  n.DelayMs = j.value("delayMs", int64_t{0});
  n.Title = j.value("title", "");
  n.Message = j.value("message", "");
  n.SmallIcon = j.value("smallIcon", 0);
  n.BigIcon = j.value("bigIcon", "");
  n.Sound = j.value("sound", true);
  n.Vibrate = j.value("vibrate", false);
  n.Key = j.value("key", "");
  n.Activity = j.value("activity", "");
  return n;
}

}  // namespace

LocalNotificationStore& LocalNotificationStore::instance() {
  // ProcessState: follows the data folder; a test's new folder makes a new store.
  static std::unique_ptr<LocalNotificationStore> store;
  std::filesystem::path file = engine::Platform::data_folder() / FileName;
  if (!store || store->File() != file) store = std::make_unique<LocalNotificationStore>(file);
  return *store;
}

LocalNotificationStore::LocalNotificationStore(std::filesystem::path file) : file(std::move(file)) { Load(); }

void LocalNotificationStore::SendNotification(const LocalNotice& notice) {
  const double now =
      clock ? clock() : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  scheduled[notice.Id] = notice;
  // Rounded to whole milliseconds: now 1000.12345 with a delay of 1500 gives 1001.62345, kept as
  // 1001.623. Sending an id again replaces both its notice and its due time.
  due[notice.Id] = std::round((now + static_cast<double>(notice.DelayMs) / 1000) * 1000) / 1000;
  Write();
}

void LocalNotificationStore::CancelNotification(int id) {
  due.erase(id);
  // An id that is not scheduled leaves the file untouched.
  if (scheduled.erase(id) > 0) Write();
}

void LocalNotificationStore::Load() {
  if (!platform::IsPresent(file)) return;
  const std::optional<std::string> text = platform::ReadWhole(file);
  auto dom = text ? engine::json::try_parse(*text) : std::nullopt;
  if (!dom || !dom->is_object()) {
    engine::Log::errorf("NOTIFICATIONS: '{}' is not a notices object; the schedule starts empty",
                        engine::Log::printable(file.string()));
    return;
  }
  std::size_t outside = 0;
  try {
    for (const auto& [id, notice] : dom->items())
      if (notice.is_object()) {
        // The id inside the notice decides, not the key it is listed under; of two notices with
        // the same id the later one stays.
        LocalNotice n = FromJson(notice);
        // The game never cancels such an id, so it would stay and be written again at every change.
        if (n.Id < 0 || n.Id >= LocalNotification::MaxNotifications) {
          ++outside;
          continue;
        }
        scheduled[n.Id] = n;
        due[n.Id] = notice.value("dueTime", 0.0);
      }
  } catch (const nlohmann::json::exception& e) {
    // Notices read before the damaged one go too, so a load takes the whole file or nothing. The
    // file itself stays as it is until the next change.
    scheduled.clear();
    due.clear();
    engine::Log::errorf("NOTIFICATIONS: '{}' holds a damaged notice ({}); the schedule starts empty",
                        engine::Log::printable(file.string()), e.what());
    return;
  }
  if (outside > 0)
    engine::Log::errorf("NOTIFICATIONS: {} notices of '{}' have ids outside 0-{}; dropped", outside,
                        engine::Log::printable(file.string()), LocalNotification::MaxNotifications - 1);
}

void LocalNotificationStore::Write() const {
  nlohmann::ordered_json dom = nlohmann::ordered_json::object();
  for (const auto& [id, notice] : scheduled) {
    auto when = due.find(id);
    dom[std::to_string(id)] = ToJson(notice, when == due.end() ? 0.0 : when->second);
  }
  if (!platform::WriteWhole(file, engine::json::dump(dom, true)))
    engine::Log::errorf("NOTIFICATIONS: cannot write '{}': {}", engine::Log::printable(file.string()),
                        std::strerror(errno));
}

}  // namespace platform
