#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/RepeatedError.h"
#include "engine/services/IPreferenceStore.h"

namespace engine {

// The preference store the game reads and writes. Until a store is set it is
// an in-memory one, so headless runs and tests need no set-up.
class Preferences {
 public:
  static void set_store(std::unique_ptr<IPreferenceStore> store);
  static IPreferenceStore& store();

  static int get_int(std::string_view key, int default_value = 0) { return store().get_int(key, default_value); }
  static float get_float(std::string_view key, float default_value = 0) {
    return store().get_float(key, default_value);
  }
  static std::string get_string(std::string_view key, std::string_view default_value = {}) {
    return store().get_string(key, default_value);
  }

  static void set_int(std::string_view key, int value) { store().set_int(key, value); }
  static void set_float(std::string_view key, float value) { store().set_float(key, value); }
  static void set_string(std::string_view key, std::string_view value) { store().set_string(key, value); }

  static bool has_key(std::string_view key) { return store().has_key(key); }
  static void delete_key(std::string_view key) { store().delete_key(key); }
  static void delete_all() { store().delete_all(); }

  // Throws PreferenceStoreError when the store is full or failed.
  static void flush() { store().flush(); }

  // Write failures of the current store, for whoever logs them: a full disk fails every autosave, so a failure
  // is logged once and then counted. A new store starts afresh.
  static RepeatedError& write_errors();
};

}  // namespace engine
