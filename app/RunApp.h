#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>

#include "app/CommandLine.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RealTimeBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"

namespace app {

// Stand-in for the game's first scene until start-up moves into the game.
class StartedLogger : public engine::Component {
  ENGINE_COMPONENT(StartedLogger, "Glimmora.StartedLogger")

 public:
  void start() override { engine::Log::info("Glimmora started"); }
};

inline void register_game_scenes() {
  engine::SceneManager::register_scene("Init", [] {
    engine::GameObject::create("Init")->add_component<StartedLogger>();
  });
}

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

// The whole program: 0 after a clean run, 2 for a bad command line, 1 when an
// exception escapes the loop.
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
  engine::LaunchOptions::current() = cli.options;
  const auto run_for = cli.options.run_for;

  quit_signal().store(false);
  auto old_int = std::signal(SIGINT, on_quit_signal);
  auto old_term = std::signal(SIGTERM, on_quit_signal);
  struct RestoreSignals {
    decltype(old_int) i, t;
    ~RestoreSignals() {
      std::signal(SIGINT, i);
      std::signal(SIGTERM, t);
    }
  } restore{old_int, old_term};

  try {
    engine::Services::start(cli.options, engine::Resources::root());
    struct StopServices {
      ~StopServices() { engine::Services::stop(); }
    } stop_services;
    register_game_scenes();
    if (cli.options.headless) {
      engine::HeadlessApp app;
      app.app().add_poll_hook([&app] {
        if (quit_signal().load()) app.quit();
      });
      app.boot("Init");
      if (run_for) {
        app.run_seconds(*run_for);
        leave(app.app());
      } else {
        // Game time still moves at 60 frames a second; idle between frames.
        while (!app.quitting()) {
          app.step();
          std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
      }
      app.shutdown();
    } else {
      engine::Application app(std::make_unique<engine::RealTimeBackend>());
      app.add_poll_hook([&app, run_for] {
        if (quit_signal().load()) app.quit();
        if (run_for && engine::Time::unscaled_time() >= *run_for) leave(app);
      });
      app.boot("Init");
      app.run();
      engine::Application::reset_engine(true);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glimmora: fatal error: %s\n", e.what());
    engine::Application::reset_engine(true);
    return 1;
  } catch (...) {
    std::fprintf(stderr, "glimmora: fatal error\n");
    engine::Application::reset_engine(true);
    return 1;
  }
  return 0;
}

}  // namespace app
