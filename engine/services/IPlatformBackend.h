#pragma once

#include <string>

#include "engine/services/LocalDateTime.h"
#include "engine/services/SystemInfo.h"
#include "engine/services/SystemLanguage.h"

namespace engine {

// What the platform facade asks of the machine it runs on. The desktop form
// asks the system; the headless form answers what tests set.
class IPlatformBackend {
 public:
  virtual ~IPlatformBackend() = default;

  virtual SystemLanguage system_language() const = 0;
  // nullptr when the variable is not set.
  virtual const char* environment(const char* name) const = 0;
  virtual LocalDateTime local_now() const = 0;
  virtual SystemInfo system_info() const = 0;
  // Hands an already checked URL to the system; false when that failed.
  virtual bool launch_url(const std::string& url) = 0;
};

}  // namespace engine
