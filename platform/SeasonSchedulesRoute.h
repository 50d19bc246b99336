#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/EmbeddedServer.h"

namespace platform {

// The stand-in of the maker's season schedules: "events/schedule/<world>" answers the world's schedule text, written
// relative to the server's own clock (a finished season, one running now that ends within days or, for Avian, one
// that starts in a few days, and the key of the next one), staggered between the worlds. The "SeasonSchedulesFolder"
// setting names a folder of fixed files
// (<world>.txt) to serve instead. Only the four world names are answered.
class SeasonSchedulesRoute {
 public:
  static constexpr const char* prefix = "events/schedule/";
  static constexpr const char* FolderSetting = "SeasonSchedulesFolder";

  static void ensure_running();
  static void add_to(EmbeddedServer& server);

  // The schedule of a world (its enum name) at server time `now`; none for another name.
  static std::optional<std::string> Generate(std::string_view world, double now);
  // The server's clock: the device's unless a test sets one.
  static void SetClock(std::function<double()> clock);
  static double Now();
};

}  // namespace platform
