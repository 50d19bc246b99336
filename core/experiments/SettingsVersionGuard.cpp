/*
 * Copies remote settings into a model's fields as long as its saved version is still -1. Both
 * guarded reads stop at once when a version is known, which freezes the parameters saved with it.
 */
#include "core/experiments/SettingsVersionGuard.h"

#include "engine/services/RemoteSettings.h"

void SettingsVersionGuard::ReadOnce(int32_t& settingsVersion, const std::function<void()>& readKeys) {
  if (settingsVersion != NoVersion) return;
  Read(SettingsVersionKey, settingsVersion);
  if (readKeys) readKeys();
}

void SettingsVersionGuard::ReadUntilVersion(int32_t& settingsVersion, ModelSubscription& subscription,
                                            const std::function<void()>& initialize,
                                            const std::function<void()>& readKeys) {
  if (settingsVersion != NoVersion) return;
  // Joined before reading; when an update runs this again, Add keeps the first handler, so
  // handlers do not pile up.
  subscription.Add(engine::RemoteSettings::instance().updated_event, std::function<void()>(initialize));
  Read(SettingsVersionKey, settingsVersion);
  if (readKeys) readKeys();
  // With no version received, the handler stays for the next update.
  if (settingsVersion != NoVersion) subscription.Remove();
}

void SettingsVersionGuard::Read(std::string_view key, int32_t& field) {
  field = engine::RemoteSettings::instance().get_int(key, field);
}

void SettingsVersionGuard::Read(std::string_view key, float& field) {
  field = engine::RemoteSettings::instance().get_float(key, field);
}

void SettingsVersionGuard::Read(std::string_view key, bool& field) {
  field = engine::RemoteSettings::instance().get_bool(key, field);
}
