#pragma once

// A start-up hook: starts the remote settings fetch once per run and, once the player data is ready, runs the
// start-of-run step of every active experiment's model.
class RemoteSettingsInitializer {
 public:
  static void Initialize();
  // The active experiments' models, in the order of the actual version entry.
  static void InitializeActiveModels();
};
