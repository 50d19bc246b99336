#include "engine/services/HeadlessPlatformBackend.h"

namespace engine {

const char* HeadlessPlatformBackend::environment(const char* name) const {
  auto it = env_.find(name);
  return it == env_.end() ? nullptr : it->second.c_str();
}

bool HeadlessPlatformBackend::launch_url(const std::string& url) {
  opened_.push_back(url);
  return launch_succeeds_;
}

}  // namespace engine
