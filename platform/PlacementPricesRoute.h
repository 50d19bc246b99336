#pragma once

#include <filesystem>
#include <string>

#include "platform/EmbeddedServer.h"

namespace platform {

// The built-in server's ad database: "api/getPlacementsPrice/<package>/<store>" answers the price table of
// `assets/remote/placement-prices.txt` as it is written ("network|unit|price" entries split at ';').
class PlacementPricesRoute {
 public:
  static constexpr const char* prefix = "api/getPlacementsPrice/";

  static std::filesystem::path File();
  static void ensure_running();
  static void add_to(EmbeddedServer& server);
};

}  // namespace platform
