#pragma once

#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "app/CommandLine.h"
#include "app/FrameWiring.h"
#include "app/startup/GameScenes.h"
#include "core/save/RecordCipher.h"
#include "core/save/SaveManagerAndroid.h"
#include "core/save/SaveWriter.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/ScreenshotRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlMessageBox.h"
#include "engine/services/Config.h"
#include "engine/services/DataFolderLock.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/Preferences.h"
#include "engine/services/Services.h"
#include "events/world/EventWorldController.h"
#include "platform/LocalNotificationStore.h"

namespace app {

inline std::atomic<bool>& quit_signal() {
  static std::atomic<bool> flag{false};
  return flag;
}

extern "C" inline void on_quit_signal(int) { quit_signal().store(true); }

// Leaves as a player would: focus lost, paused, then quit.
inline void leave(engine::Application& app) {
  app.set_focus(false);
  app.set_paused(true);
  app.quit();
}

struct RunSettings {
  std::optional<double> run_for;
  std::string screenshot;
  std::optional<engine::InputScript> script;
};

inline void play_script(engine::Application& app, const RunSettings& run) {
  if (run.script) engine::InputScriptPlayer(*run.script).attach(app);
}

// Frames a headless run plays: `run_for` seconds at 60 a second, at least one when a
// screenshot is wanted.
inline std::int64_t headless_frames(const RunSettings& run) {
  std::int64_t frames =
      run.run_for ? static_cast<std::int64_t>(std::ceil(*run.run_for / engine::HeadlessApp::kFrame - 1e-6)) : 0;
  if (!run.screenshot.empty() && frames < 1) frames = 1;
  return frames;
}

// Manual time at 60 frames a second. Nothing is drawn but the last frame, and that only
// for a screenshot: through SDL's off-screen renderer, whose fonts also lay the text out
// the whole run, so the shot shows what the window would.
inline bool run_headless(const RunSettings& run) {
  DisplayReset display_reset;
  engine::HeadlessApp app;
  std::unique_ptr<engine::SdlRenderer> drawer;
  std::unique_ptr<engine::ScreenshotRenderer> last_frame;
  const std::int64_t frames = headless_frames(run);
  if (!run.screenshot.empty()) {
    engine::SdlRendererOptions options;
    options.assets_root = engine::Resources::root();
    engine::Vector2 size = engine::Display::screen_size();
    drawer = engine::SdlRenderer::create_offscreen(int(size.x), int(size.y), options);
    if (!drawer) {
      engine::Log::errorf("Cannot write the screenshot {}: no off-screen renderer", run.screenshot);
      return false;
    }
    // The frame in progress is the last one when the run ends with it or is quitting in it.
    last_frame = std::make_unique<engine::ScreenshotRenderer>(
        *drawer, [&app, frames] { return app.quitting() || app.frames_run() + 1 >= frames; });
  }
  wire_headless(app.app(), last_frame.get());
  play_script(app.app(), run);
  app.app().add_poll_hook([&app] {
    if (quit_signal().load()) app.quit();
  });
  app.boot(FirstSceneName());
  if (run.run_for || !run.screenshot.empty()) {
    for (std::int64_t i = 0; i < frames && !app.quitting(); ++i) app.step();
  } else {
    // Game time still moves at 60 frames a second; idle between frames.
    while (!app.quitting()) {
      app.step();
      std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
  }
  bool shot_ok = true;
  if (!run.screenshot.empty()) {
    shot_ok = last_frame->frames() > 0 && drawer->save_screenshot(run.screenshot);
    if (shot_ok)
      engine::Log::infof("Screenshot written to {}", run.screenshot);
    else
      engine::Log::errorf("Cannot write the screenshot {}", run.screenshot);
  }
  leave(app.app());
  app.shutdown();
  return shot_ok;
}

// A 9:16 window, or the off-screen canvas when there is no display; real time.
inline bool run_window(const RunSettings& run) {
  DisplayReset display_reset;
  engine::SdlBackendOptions options;
  options.renderer.assets_root = engine::Resources::root();
  options.audio_root = engine::Resources::root();
  auto backend = engine::SdlBackend::create(options);
  if (!backend) throw std::runtime_error("no window and no off-screen renderer");
  engine::SdlBackend* sdl = backend.get();
  engine::Application app(std::move(backend));
  wire_window(app, *sdl);
  play_script(app, run);
  // A screenshot without a length is of the first frame.
  std::optional<double> run_for = run.run_for;
  if (!run_for && !run.screenshot.empty()) run_for = 0;
  app.add_poll_hook([&app, run_for] {
    if (quit_signal().load()) app.quit();
    if (run_for && engine::Time::unscaled_time() >= *run_for) leave(app);
  });
  app.boot(FirstSceneName());
  app.run();
  bool shot_ok = true;
  // The renderer keeps the last frame it drew after the loop ends.
  if (!run.screenshot.empty()) {
    shot_ok = sdl->save_screenshot(run.screenshot);
    if (shot_ok) engine::Log::infof("Screenshot written to {}", run.screenshot);
  }
  return shot_ok;
}

// Before the first scene: a store file without any of the game's records beside a backup that has them is damage,
// not a new player. When the saves cannot be read (no device id for stored records, no store file read whole), the
// save's load fails and shows the report scene; until then nothing may write over the files that hold the player.
inline void guard_stored_player(engine::FilePreferenceStore& file) {
  bool unusable = file.stored_values_unreadable();
  try {
    file.set_vital_keys(SaveManagerAndroid::StoredRecordKeys());
  } catch (const std::runtime_error&) {
    unusable = true;  // the device id, logged
  }
  if (!unusable || file.writes_held()) return;
  file.hold_writes();
  engine::Log::warning("SAVES: nothing is written until the next start");
}

// The whole program: 0 after a clean run, 2 for a bad command line, input script or cipher setting,
// 1 when an exception escapes the loop, another copy of the game runs on the data folder or the screenshot cannot be
// written.
inline int run_app(int argc, const char* const* argv) {
  CommandLine cli = parse_command_line(argc, argv);
  if (cli.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!cli.ok) {
    std::fprintf(stderr, "glimmora: %s\n%s", cli.error.c_str(), kUsage);
    return 2;
  }
  RunSettings run;
  run.run_for = cli.options.run_for;
  run.screenshot = cli.screenshot;
  // The whole script is checked before anything runs.
  if (!cli.input_script.empty()) {
    try {
      run.script = engine::InputScript::load(cli.input_script);
    } catch (const engine::InputScriptError& e) {
      std::fprintf(stderr, "glimmora: %s\n", e.what());
      return 2;
    } catch (const std::exception& e) {
      // Out of memory, say: still the script's fault, and still before anything ran.
      std::fprintf(stderr, "glimmora: %s: cannot read the input script: %s\n",
                   engine::Log::printable(cli.input_script, 160).c_str(), e.what());
      return 2;
    }
  }
  engine::LaunchOptions::current() = cli.options;
  platform::LocalNotificationStore::SetLaunchKey(cli.notification_key);
  // Headless screenshots draw through SDL's off-screen driver.
  if (cli.options.headless && !run.screenshot.empty()) prefer_offscreen_video();

  quit_signal().store(false);
  auto old_int = std::signal(SIGINT, on_quit_signal);
  auto old_term = std::signal(SIGTERM, on_quit_signal);
  // A file-size limit then fails the write (logged, the game goes on) instead of killing the game mid-save.
  auto old_xfsz = std::signal(SIGXFSZ, SIG_IGN);
  struct RestoreSignals {
    decltype(old_int) i, t, x;
    ~RestoreSignals() {
      std::signal(SIGINT, i);
      std::signal(SIGTERM, t);
      std::signal(SIGXFSZ, x);
    }
  } restore{old_int, old_term, old_xfsz};

  bool ok = true;
  try {
    // A cipher setting the saves cannot use is a bad configuration, refused before the data folder is read: a
    // built-in key in its place would declare the stored save unreadable.
    if (!cli.options.config_file.empty()) {
      engine::Config::instance().load_file(cli.options.config_file);
      if (const std::string problem = RecordCipher::SettingsProblem(); !problem.empty()) {
        std::fprintf(stderr, "glimmora: %s: %s\n", engine::Log::printable(cli.options.config_file, 160).c_str(),
                     problem.c_str());
        return 2;
      }
    }
    engine::Services::start(cli.options, engine::Resources::root());
    if (const char* firstMinutes = std::getenv("GLIMMORA_FIRST_MINUTES"))
      engine::Config::instance().set_builtin(FirstMinutesSetting, firstMinutes);
    // The game's own run invites to the worlds' seasons; test games start without (their tests turn it on).
    engine::Config::instance().set_builtin(EventWorldController::SeasonPopupsSetting, "on");
    // The frames never wait for an autosave's cipher and disk. A headless run's writer writes every save in order,
    // and a read waits for the saves that set its record, so the run plays the same every time.
    SaveWriter::SetThreaded(true, cli.options.headless ? SaveWriter::Order::EverySave : SaveWriter::Order::Merged);
    struct StopServices {
      ~StopServices() {
        // The last save is written before the store closes.
        SaveWriter::SetThreaded(false);
        engine::Services::stop();
        // The facades' objects unsubscribe from each other's events as they go; gone here, in order, none outlives
        // an event it listens to, whatever order the statics end in.
        engine::ProcessState::reset_all();
      }
    } stop_services;
    RegisterGameScenes();
    // Joined by now: the device id asks the saves whether the folder holds records before it makes a new id.
    if (auto* file = dynamic_cast<engine::FilePreferenceStore*>(&engine::Preferences::store()))
      guard_stored_player(*file);
    if (cli.options.headless) {
      ok = run_headless(run);
    } else {
      ok = run_window(run);
      engine::Application::reset_engine(true);
    }
  } catch (const engine::DataFolderInUse& e) {
    // Nothing of the folder was read or written; a player who double-clicked sees why no second window came.
    std::fprintf(stderr, "glimmora: %s\n", e.what());
    if (!cli.options.headless) {
      std::string text = e.what();
      text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
      engine::show_error_box("Glimmora", text + ".");
    }
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glimmora: fatal error: %s\n", e.what());
    engine::Application::reset_engine(true);
    return 1;
  } catch (...) {
    std::fprintf(stderr, "glimmora: fatal error\n");
    engine::Application::reset_engine(true);
    return 1;
  }
  if (!ok) {
    std::fprintf(stderr, "glimmora: cannot write the screenshot %s\n", run.screenshot.c_str());
    return 1;
  }
  return 0;
}

}  // namespace app
