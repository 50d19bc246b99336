#pragma once

// Starts the remote settings fetch once per run (a start-up hook).
class RemoteSettingsInitializer {
 public:
  static void Initialize();
};
