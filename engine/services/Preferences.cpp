#include "engine/services/Preferences.h"

#include "engine/services/MemoryPreferenceStore.h"

namespace engine {
namespace {

std::unique_ptr<IPreferenceStore>& current() {
  static std::unique_ptr<IPreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
  return store;
}

}  // namespace

void Preferences::set_store(std::unique_ptr<IPreferenceStore> store) {
  current() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

IPreferenceStore& Preferences::store() { return *current(); }

}  // namespace engine
