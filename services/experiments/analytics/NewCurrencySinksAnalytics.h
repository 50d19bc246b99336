#pragma once

#include "services/analytics/UserProperties.h"

namespace ExperimentsSystemScripts::Analitics {

// How often the player opened and used each diamond sink.
class NewCurrencySinksAnalytics {
 public:
  static void AddParameters(UserProperties& dic);
};

}  // namespace ExperimentsSystemScripts::Analitics
