#include "services/RemoteSettingsInitializer.h"

#include "engine/core/Log.h"
#include "engine/services/RemoteSettings.h"

void RemoteSettingsInitializer::Initialize() {
  engine::Log::info("LOADING: RemoteSettingsInitializer");
  auto& settings = engine::RemoteSettings::instance();
  if (!settings.source().empty() && !settings.is_fetching()) settings.fetch();
}
