#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/IPlatformBackend.h"

namespace engine {

struct LaunchOptions;

// Facts about the device and the few things the game asks of the system.
// Main thread only. The backend is the desktop one until another is set.
class Platform {
 public:
  static void set_backend(std::unique_ptr<IPlatformBackend> backend);
  static IPlatformBackend& backend();
  // Headless runs get the headless backend; --data-dir sets the data folder.
  static void configure(const LaunchOptions& options);
  // Forgets the data folder, the device id, the quit handler and the quit flag.
  static void reset();

  static SystemLanguage system_language() { return backend().system_language(); }

  // A random per-installation id, 32 lowercase hex digits, made at first start
  // and kept in the data folder as `device-id`. A file there that does not hold
  // an id is replaced (logged); one that cannot be read (not a file, no right to
  // read it) throws std::runtime_error naming it, now and on every later call,
  // since a new id would orphan every stored key. So does a missing id, or one
  // that holds no id, while the folder holds records made from the id.
  static std::string device_id();
  // Whether the data folder holds records whose keys were made from the device
  // id. None set: it holds none, and a missing id is a first start.
  static void set_records_check(std::function<bool()> holds_records);

  // "1.0.0" unless the configuration's "appVersion" says otherwise.
  static std::string app_version();
  static std::string package_id() { return "com.vontaro.glimmora"; }
  static std::string platform_name() { return "Desktop"; }

  // --data-dir, else $XDG_DATA_HOME/glimmora, else ~/.local/share/glimmora;
  // created when first asked for.
  static void set_data_folder(std::filesystem::path folder);
  static std::filesystem::path data_folder();

  static SystemInfo device_info() { return backend().system_info(); }
  static std::string system_info() { return backend().system_info().describe(); }
  static LocalDateTime local_now() { return backend().local_now(); }

  // Only http, https and mailto URLs, with no blanks or control characters:
  // whatever else a link might hold could make the opener run something.
  static bool is_openable_url(std::string_view url);
  // False (and logged) for a refused URL or when the system could not open it.
  static bool open_url(const std::string& url);

  // The loop registers how to leave; quit() writes the preferences first.
  static void set_quit_handler(std::function<void()> handler);
  static void quit();
  static bool quit_requested();
};

}  // namespace engine
