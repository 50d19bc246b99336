#pragma once

#include "engine/core/Handle.h"
#include "services/IQorvexa.h"

class QorvexaPlugin;

class QorvexaLocator {
 public:
  // The live plugin: the one found among the loaded objects, else a new one (kept across scenes).
  static IQorvexa* getPlugin();

 private:
  // A handle: an engine teardown (a new run in tests) makes a fresh plugin.
  static inline engine::Handle<QorvexaPlugin> _instance;
};
