#pragma once

#include <string_view>

#include "services/analytics/UserProperties.h"

namespace ExperimentsSystemScripts::Analitics {

// The analytics values of one experiment; most have none.
class AnaliticsManager {
 public:
  static void AddExperimentalParamentrsToAnalytics(std::string_view experimanetName, UserProperties& dic);
};

}  // namespace ExperimentsSystemScripts::Analitics
