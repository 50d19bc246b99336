// The engine asks (whether the data folder holds records made from the device id); the core's saves answer.
#include "app/wiring/LayerWirings.h"
#include "core/save/SPlayerPrefs.h"
#include "engine/services/Platform.h"

namespace app::EngineWiring {

void Connect() { engine::Platform::set_records_check(&SPlayerPrefs::HoldsRecords); }

}  // namespace app::EngineWiring
