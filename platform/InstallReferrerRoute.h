#pragma once

#include "platform/EmbeddedServer.h"

namespace platform {

// The built-in server's install route: the referrer the store would have handed over at installation, which is
// the "InstallReferrer" setting (a text, possibly empty). Without the setting there is none: 204 and no body.
class InstallReferrerRoute {
 public:
  static constexpr const char* path = "install/referrer";
  static constexpr const char* Setting = "InstallReferrer";

  static void ensure_running();
  static void add_to(EmbeddedServer& server);
};

}  // namespace platform
