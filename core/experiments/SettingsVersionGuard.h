#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/experiments/ModelSubscription.h"

// The settings-version guard of the experiment models. A model's SettingsVersion is -1 until a remote
// configuration that carries "SettingsVersion" was read into it; it is saved with the model, so a model keeps the
// parameters of the first configuration that had a version. Remote values are read with the field's current value
// as the default, so a missing or wrongly typed one keeps it.
class SettingsVersionGuard {
 public:
  static constexpr int32_t NoVersion = -1;
  static constexpr const char* SettingsVersionKey = "SettingsVersion";

  // Read once a run while no version is known: the version, then the model's keys.
  static void ReadOnce(int32_t& settingsVersion, const std::function<void()>& readKeys);
  // Read until a version arrives: nothing once one is known; otherwise `initialize` (the model's whole
  // Initialize) joins the remote-settings updates, the version and the model's keys are read, and the handler
  // leaves again once the version is known.
  static void ReadUntilVersion(int32_t& settingsVersion, ModelSubscription& subscription,
                               const std::function<void()>& initialize, const std::function<void()>& readKeys = {});

  static void Read(std::string_view key, int32_t& field);
  static void Read(std::string_view key, float& field);
  static void Read(std::string_view key, bool& field);
};
