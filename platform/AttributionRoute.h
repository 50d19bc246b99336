#pragma once

#include "platform/EmbeddedServer.h"

namespace platform {

// The built-in server's attribution start: it answers 200 to a request whose "X-Developer-Key" header holds its
// developer key, 401 to any other. The key travels only in that header.
class AttributionRoute {
 public:
  static constexpr const char* path = "attribution/start";
  static constexpr const char* DeveloperKeyHeader = "X-Developer-Key";
  // The built-in server's developer key: the default of the "AttributionDevKey" setting.
  static constexpr const char* DeveloperKey = "q7Rk2mXv9LpT4wNc8ZsB3d";

  static void ensure_running();
  static void add_to(EmbeddedServer& server);
};

}  // namespace platform
