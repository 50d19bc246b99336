#include "engine/services/Platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <optional>
#include <random>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/FileReader.h"
#include "engine/core/FileWriter.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/SubsystemHooks.h"
#include "engine/services/Config.h"
#include "engine/services/DesktopPlatformBackend.h"
#include "engine/services/HeadlessPlatformBackend.h"
#include "engine/services/PreferenceStoreError.h"
#include "engine/services/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PlatformState {
  std::unique_ptr<IPlatformBackend> backend = std::make_unique<DesktopPlatformBackend>();
  std::optional<fs::path> data_folder_override;
  std::optional<fs::path> data_folder;  // resolved and created
  std::optional<std::string> device_id;
  std::optional<std::string> device_id_error;  // the id file is there but could not be read
  // A headless run without a data folder leaves nothing on disk.
  bool ephemeral = false;
  std::function<void()> quit_handler;
  bool quit_requested = false;
  std::function<bool()> holds_records;
};

PlatformState& state() {
  static PlatformState s;
  // A running loop is how the game leaves.
  static const bool joined = SubsystemHooks::join({
      .name = "platform",
      .attach = [](Application& app) { s.quit_handler = [&app] { app.quit(); }; },
      .detach = [] { s.quit_handler = nullptr; },
  });
  (void)joined;
  return s;
}

constexpr std::size_t max_device_id_bytes = 4096;

bool is_device_id(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string new_device_id() {
  // Not the game's seeded Random: two installs started with one seed must differ.
  std::random_device device;
  static constexpr char digits[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 4; ++i) {
    std::uint32_t word = device();
    for (int k = 0; k < 8; ++k) id += digits[(word >> (k * 4)) & 15];
  }
  return id;
}

fs::path default_data_folder() {
  auto& backend = *state().backend;
  const char* xdg = backend.environment("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and are ignored.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "glimmora";
  const char* home = backend.environment("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "glimmora";
  return fs::current_path() / "glimmora-data";
}

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

void Platform::set_backend(std::unique_ptr<IPlatformBackend> backend) {
  state().backend = backend ? std::move(backend) : std::make_unique<DesktopPlatformBackend>();
  // The folder may come from the backend's environment.
  state().data_folder.reset();
  state().device_id.reset();
  state().device_id_error.reset();
}

IPlatformBackend& Platform::backend() { return *state().backend; }

void Platform::configure(const LaunchOptions& options) {
  if (options.headless) {
    // The game played headless: reports carry the real date, and the scenes hear that no link was opened.
    auto headless = std::make_unique<HeadlessPlatformBackend>();
    headless->use_for_game_run();
    set_backend(std::move(headless));
  }
  if (!options.data_dir.empty()) set_data_folder(options.data_dir);
  state().ephemeral = options.headless && options.data_dir.empty();
  if (state().ephemeral) set_data_folder(fs::temp_directory_path() / "glimmora-headless");
}

void Platform::reset() {
  auto& s = state();
  s.data_folder_override.reset();
  s.data_folder.reset();
  s.device_id.reset();
  s.device_id_error.reset();
  s.ephemeral = false;
  s.quit_handler = nullptr;
  s.quit_requested = false;
}

void Platform::set_records_check(std::function<bool()> holds_records) {
  state().holds_records = std::move(holds_records);
}

void Platform::set_data_folder(std::filesystem::path folder) {
  state().data_folder_override = std::move(folder);
  state().data_folder.reset();
  state().device_id.reset();
  state().device_id_error.reset();
}

std::filesystem::path Platform::data_folder() {
  auto& s = state();
  if (!s.data_folder) {
    fs::path folder = s.data_folder_override ? *s.data_folder_override : default_data_folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::errorf("SAVES: cannot create the data folder {}: {}", folder.string(), ec.message());
    s.data_folder = folder;
  }
  return *s.data_folder;
}

std::string Platform::device_id() {
  auto& s = state();
  if (s.device_id) return *s.device_id;
  if (s.device_id_error) throw std::runtime_error(*s.device_id_error);
  if (s.ephemeral) return *(s.device_id = new_device_id());
  fs::path path = data_folder() / "device-id";
  std::optional<std::string> text;
  try {
    text = FileReader::read_if_present(path, max_device_id_bytes);
  } catch (const FileReadError& e) {
    // Every stored key name is made from the id: a new one would orphan them all, so this stops the game.
    if (e.kind() != FileReadError::Kind::TooLarge) {
      s.device_id_error = std::string("SAVES: cannot read the device id ") + e.what();
      Log::error(*s.device_id_error);
      throw std::runtime_error(*s.device_id_error);
    }
    text = std::string();  // no id is that long
  }
  if (text) {
    std::string_view id(*text);
    id = id.substr(0, id.find('\n'));
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.remove_suffix(1);
    if (is_device_id(id)) {
      s.device_id = std::string(id);
      return *s.device_id;
    }
  }
  if (s.holds_records && s.holds_records()) {
    // The records' id is gone: a new one would turn the player into a new one, so this stops the game as well.
    s.device_id_error = "SAVES: " + Log::printable(path.string(), 160) +
                        (text ? " does not hold a device id" : " is missing") +
                        " beside records made from it; no new id is made";
    Log::error(*s.device_id_error);
    throw std::runtime_error(*s.device_id_error);
  }
  if (text) Log::warningf("SAVES: {} does not hold a device id; making a new one", Log::printable(path.string(), 160));
  std::string id = new_device_id();
  // Scratch file, sync, rename: a kill never leaves a half-written id behind.
  if (!FileWriter::replace(path, id + "\n")) {
    Log::errorf("SAVES: cannot write {}; the device id lasts for this run only", path.string());
  }
  s.device_id = id;
  return id;
}

std::string Platform::app_version() { return Config::instance().get_string("appVersion", "1.0.0"); }

bool Platform::is_openable_url(std::string_view url) {
  std::size_t rest = 0;
  bool web = false;
  if (starts_with_nocase(url, "https://")) {
    rest = 8, web = true;
  } else if (starts_with_nocase(url, "http://")) {
    rest = 7, web = true;
  } else if (starts_with_nocase(url, "mailto:")) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() == rest) return false;
  if (web && url[rest] == '/') return false;  // "http:///x" has no host
  for (char ch : url) {
    auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool Platform::open_url(const std::string& url) {
  if (!is_openable_url(url)) {
    // Never the whole URL: a mail link carries the report body.
    Log::warningf("refused to open a URL that is not http, https or mailto ({} characters)", url.size());
    return false;
  }
  return backend().launch_url(url);
}

void Platform::set_quit_handler(std::function<void()> handler) { state().quit_handler = std::move(handler); }

void Platform::quit() {
  auto& s = state();
  s.quit_requested = true;
  try {
    Preferences::flush();
  } catch (const PreferenceStoreError& e) {
    Log::errorf("SAVES: preferences not written at quit: {}", e.what());
  }
  if (s.quit_handler) s.quit_handler();
}

bool Platform::quit_requested() { return state().quit_requested; }

}  // namespace engine
