#pragma once

#include "platform/EmbeddedServer.h"

namespace platform {

// The stand-in of the maker's "timestamp.php": the device clock in whole
// seconds since 1970, as decimal text.
class TimestampRoute {
 public:
  static constexpr const char* path = "timestamp.php";

  // Adds the route to the process-wide server and makes sure it answers.
  static void ensure_running();
  static void add_to(EmbeddedServer& server);
};

}  // namespace platform
