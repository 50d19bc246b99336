#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What the command line asked for; services read it when they start.
struct LaunchOptions {
  bool headless = false;
  std::string data_dir;                 // empty: the platform's default
  std::string config_file;              // empty: none
  std::optional<double> run_for;        // seconds of game time, then leave
  std::optional<std::uint64_t> seed;    // empty: seeded from the clock

  static LaunchOptions& current() {
    static LaunchOptions options;
    return options;
  }
};

}  // namespace engine
