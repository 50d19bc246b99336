#pragma once

#include <string>

#include "platform/EmbeddedServer.h"

namespace platform {

// The built-in server's analytics key list, at the link table's analytics link: the banner switch and the
// analytics key of the desktop's product analytics, one "key,value" a line.
class AnalyticsKeysRoute {
 public:
  static constexpr const char* path = "analytics/keys.txt";
  // The analytics key the built-in list hands out.
  static constexpr const char* AnalyticsKey = "pa-3f9c1e7b52d84a06b1e4";

  static std::string Body();
  static void ensure_running();
  static void add_to(EmbeddedServer& server);
};

}  // namespace platform
