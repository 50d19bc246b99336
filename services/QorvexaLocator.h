#pragma once

#include "services/IQorvexa.h"

class QorvexaLocator {
 public:
  // Finds the plugin, making it (kept across scenes) on first use.
  static IQorvexa* getPlugin();
};
