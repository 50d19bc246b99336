#include "services/RemoteSettingsInitializer.h"

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteSettings.h"
#include "services/ExperimentsSystem.h"

namespace {

// Owner key of the inited handler, so a second start-up hook does not add another.
const char handlerOwner = 0;

}  // namespace

void RemoteSettingsInitializer::Initialize() {
  engine::Log::info("LOADING: RemoteSettingsInitializer");
  auto& settings = engine::RemoteSettings::instance();
  if (!settings.source().empty() && !settings.is_fetching()) settings.fetch();
  PlayerData::PlayerDataInitedEvent().remove_owner(&handlerOwner);
  PlayerData::PlayerDataInitedEvent().add(&handlerOwner, &InitializeActiveModels);
}

void RemoteSettingsInitializer::InitializeActiveModels() {
  for (IExperimentDataModel* model : ExperimentsSystem::GetActiveExperimentsData())
    if (model) model->Initialize();
}
