/*
 * Turns argv into a CommandLine in one left-to-right pass. Each argument is split at its first '='
 * when it starts with "--", then matched against the known options; an option that needs a value
 * takes the split part or else the next argument. The first bad argument ends the pass with ok
 * false and a message in error, and nothing is printed here: the caller does that with kUsage.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"

// The command line of the glimmora executable. Header-only so tests read it too.
namespace app {

inline constexpr const char* kUsage =
    "usage: glimmora [--headless] [--data-dir DIR] [--config FILE] [--run-for SECONDS] [--seed N]\n"
    "                [--screenshot FILE.png] [--input FILE] [--notification-key KEY]\n";

// Options read before a failure keep their values, so test help and ok before using the rest.
struct CommandLine {
  engine::LaunchOptions options;
  bool ok = true;
  bool help = false;
  std::string screenshot;    // PNG of the run's final frame; empty: none
  std::string input_script;  // scripted input to play; empty: none
  // The key of the notice whose tap "started" the game; empty: not started from one.
  std::string notification_key;
  std::string error;  // set when !ok
};

inline CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine out;
  auto fail = [&](std::string message) {
    out.ok = false;
    out.error = std::move(message);
    return out;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    bool inline_value = false;
    // "--seed=7" becomes arg "--seed" and value "7". Later '=' signs stay in the value, so
    // "--config=a=b" names the file "a=b".
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inline_value = true;
    }
    // Moves i past the argument it takes, so the loop doesn't read it again as an option. That
    // argument is taken even when it starts with dashes.
    auto take_value = [&]() -> bool {
      if (inline_value) return true;
      if (i + 1 >= argc) return false;
      value = argv[++i];
      return true;
    };

    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a later bad option can still clear ok; run_app looks at help first.
      out.help = true;
    } else if (arg == "--headless") {
      if (inline_value) return fail("--headless takes no value");
      out.options.headless = true;
    } else if (arg == "--data-dir" || arg == "--config") {
      if (!take_value() || value.empty()) return fail(std::string(arg) + " needs a value");
      (arg == "--data-dir" ? out.options.data_dir : out.options.config_file) = std::string(value);
    } else if (arg == "--screenshot" || arg == "--input") {
      if (!take_value() || value.empty()) return fail(std::string(arg) + " needs a file");
      (arg == "--screenshot" ? out.screenshot : out.input_script) = std::string(value);
    } else if (arg == "--notification-key") {
      // An empty key is accepted here and means the same as leaving the option out.
      if (!take_value()) return fail("--notification-key needs a key");
      out.notification_key = std::string(value);
    } else if (arg == "--run-for") {
      if (!take_value()) return fail("--run-for needs a number of seconds");
      double seconds = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      // from_chars stops at the first character it can't use, so "5s" is refused because end falls
      // short. It also reads "inf" and "nan", which isfinite turns away; 0 is allowed.
      if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) || seconds < 0)
        return fail("--run-for: not a number of seconds: '" + engine::Log::printable(value) + "'");
      out.options.run_for = seconds;
    } else if (arg == "--seed") {
      if (!take_value()) return fail("--seed needs a number");
      std::uint64_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      // The unsigned parse takes no sign, so "-1" fails, as does a number above 64 bits.
      if (value.empty() || ec != std::errc() || end != value.data() + value.size())
        return fail("--seed: not a whole number: '" + engine::Log::printable(value) + "'");
      out.options.seed = seed;
    } else {
      return fail("unknown option: '" + engine::Log::printable(argv[i]) + "'");
    }
  }
  return out;
}

}  // namespace app
