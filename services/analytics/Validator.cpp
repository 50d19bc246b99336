#include "services/analytics/Validator.h"

#include <stdexcept>

#include "engine/resources/Resources.h"

Validator& Validator::Instance() {
  // Only the asset's presence counts: nothing of its content is used yet.
  if (!instance && engine::Resources::load<nlohmann::json>(AssetPath)) instance = std::make_shared<Validator>();
  if (!instance) throw std::runtime_error("Validation object has not been created");
  return *instance;
}
