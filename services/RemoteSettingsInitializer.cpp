#include "services/RemoteSettingsInitializer.h"

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteSettings.h"
#include "services/ExperimentsSystem.h"

void RemoteSettingsInitializer::Initialize() {
  engine::Log::info("LOADING: RemoteSettingsInitializer");
  auto& settings = engine::RemoteSettings::instance();
  if (!settings.source().empty() && !settings.is_fetching()) settings.fetch();
  PlayerData::PlayerDataInitedEvent().add(&InitializeActiveModels);
}

void RemoteSettingsInitializer::InitializeActiveModels() {
  for (IExperimentDataModel* model : ExperimentsSystem::GetActiveExperimentsData())
    if (model) model->Initialize();
}
