#pragma once

#include <filesystem>

namespace engine {

struct LaunchOptions;

// Brings the services up from the command line, in the order they need each
// other: configuration, random seed, platform, preferences, remote settings.
class Services {
 public:
  // A headless run without --data-dir keeps its preferences in memory, so
  // tests and tools leave nothing in the user's data folder.
  static void start(const LaunchOptions& options, const std::filesystem::path& assets_folder);
  // Writes the preferences; a failure is logged.
  static void stop();
};

}  // namespace engine
