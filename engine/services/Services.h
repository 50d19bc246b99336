#pragma once

#include <filesystem>

namespace engine {

struct LaunchOptions;

// Brings the services up from the command line, in the order they need each
// other: configuration, random seed, platform, preferences, remote settings.
class Services {
 public:
  // A headless run without --data-dir keeps its preferences in memory, so
  // tests and tools leave nothing in the user's data folder. Throws DataFolderInUse while another process runs on
  // the data folder.
  static void start(const LaunchOptions& options, const std::filesystem::path& assets_folder);
  // Closes the preference store, which writes what is pending (a failure is logged); an in-memory one takes its place.
  static void stop();
};

}  // namespace engine
