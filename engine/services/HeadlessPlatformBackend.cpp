#include "engine/services/HeadlessPlatformBackend.h"

#include "engine/core/Log.h"
#include "engine/services/DesktopPlatformBackend.h"

namespace engine {

const char* HeadlessPlatformBackend::environment(const char* name) const {
  auto it = env_.find(name);
  return it == env_.end() ? nullptr : it->second.c_str();
}

LocalDateTime HeadlessPlatformBackend::local_now() const {
  return game_run_ ? DesktopPlatformBackend().local_now() : now_;
}

void HeadlessPlatformBackend::use_for_game_run() {
  game_run_ = true;
  launch_succeeds_ = false;
}

bool HeadlessPlatformBackend::launch_url(const std::string& url) {
  opened_.push_back(url);
  // The link may carry a report's body: its scheme and length are all the log gets.
  if (game_run_)
    Log::infof("a headless run opens nothing: a {} link of {} characters was not opened", url.substr(0, url.find(':')),
               url.size());
  return launch_succeeds_;
}

}  // namespace engine
