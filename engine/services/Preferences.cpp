/*
 * Owns the one preference store behind the static calls, together with the failure counter that
 * belongs to it. Both are created on first use and replaced as a pair.
 */
#include "engine/services/Preferences.h"

#include "engine/services/MemoryPreferenceStore.h"

namespace engine {
namespace {

struct Current {
  std::unique_ptr<IPreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
  std::unique_ptr<RepeatedError> write_errors = make_errors();

  static std::unique_ptr<RepeatedError> make_errors() {
    return std::make_unique<RepeatedError>("SAVES: preference writes");
  }
};

Current& current() {
  static Current c;
  return c;
}

}  // namespace

void Preferences::set_store(std::unique_ptr<IPreferenceStore> store) {
  auto& c = current();
  // Must run before the counter is replaced below, while the old store's repeats are still there
  // to log.
  c.write_errors->log_repeats();
  // Null brings back an empty in-memory store, so store() has an object to dereference.
  c.store = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
  c.write_errors = Current::make_errors();
}

IPreferenceStore& Preferences::store() { return *current().store; }

RepeatedError& Preferences::write_errors() { return *current().write_errors; }

}  // namespace engine
