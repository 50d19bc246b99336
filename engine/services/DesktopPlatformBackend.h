#pragma once

#include "engine/services/IPlatformBackend.h"

namespace engine {

// The real machine: locale variables, the local clock, uname and xdg-open.
class DesktopPlatformBackend : public IPlatformBackend {
 public:
  SystemLanguage system_language() const override;
  const char* environment(const char* name) const override;
  LocalDateTime local_now() const override;
  SystemInfo system_info() const override;
  // Runs xdg-open with the URL as its one argument, never through a shell,
  // and does not wait for it.
  bool launch_url(const std::string& url) override;
};

}  // namespace engine
