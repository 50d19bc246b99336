#include "engine/services/Services.h"

#include "engine/core/LaunchOptions.h"
#include "engine/services/Config.h"
#include "engine/services/DataFolderLock.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "engine/services/Random.h"
#include "engine/services/RemoteSettings.h"

namespace engine {

void Services::start(const LaunchOptions& options, const std::filesystem::path& assets_folder) {
  if (!options.config_file.empty()) {
    Config::instance().load_file(options.config_file);
  } else {
    Config::instance().clear();
  }
  if (options.seed) Random::instance().seed(*options.seed);
  Platform::configure(options);
  if (options.headless && options.data_dir.empty()) {
    Preferences::set_store(std::make_unique<MemoryPreferenceStore>());
  } else {
    // Before the store reads anything: a second copy of the game stops here.
    DataFolderLock::acquire(Platform::data_folder());
    Preferences::set_store(std::make_unique<FilePreferenceStore>(Platform::data_folder()));
  }
  RemoteSettings::instance().configure(Config::instance(), assets_folder);
  RemoteSettings::instance().fetch();
}

// Closing the store writes what is pending (a failure is logged) here, while the process is whole, rather than
// among the statics torn down after main.
void Services::stop() { Preferences::set_store(nullptr); }

}  // namespace engine
