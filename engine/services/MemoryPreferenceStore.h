#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <string>

#include "engine/services/IPreferenceStore.h"

namespace engine {

// Preferences kept in memory only: the headless store, and the working set of
// FilePreferenceStore. An optional capacity (bytes of keys plus values) lets
// tests reach the "store full" path.
class MemoryPreferenceStore : public IPreferenceStore {
 public:
  using Map = std::map<std::string, PreferenceValue, std::less<>>;

  explicit MemoryPreferenceStore(std::size_t capacity_bytes = std::numeric_limits<std::size_t>::max())
      : capacity_(capacity_bytes) {}

  int get_int(std::string_view key, int default_value) const override;
  float get_float(std::string_view key, float default_value) const override;
  std::string get_string(std::string_view key, std::string_view default_value) const override;

  void set_int(std::string_view key, int value) override { set(key, value); }
  void set_float(std::string_view key, float value) override { set(key, value); }
  void set_string(std::string_view key, std::string_view value) override { set(key, std::string(value)); }

  bool has_key(std::string_view key) const override { return values_.find(key) != values_.end(); }
  std::vector<std::string> keys() const override;
  void delete_key(std::string_view key) override;
  void delete_all() override;

  // Nothing to write; fails only when a test asked it to or writes are held.
  void flush() override;
  void set_fail_flush(bool fail) { fail_flush_ = fail; }
  void hold_writes() override { held_ = true; }
  bool writes_held() const override { return held_; }
  // Nothing is stored anywhere but here.
  bool stored_values_unreadable() const override { return false; }

  // Throws PreferenceStoreError (Full) and keeps the old value when the
  // capacity would be exceeded.
  void set(std::string_view key, PreferenceValue value);

  const Map& values() const { return values_; }
  void replace_all(Map values);
  std::size_t used_bytes() const { return used_; }
  std::size_t capacity_bytes() const { return capacity_; }

 private:
  static std::size_t entry_bytes(std::string_view key, const PreferenceValue& value);

  Map values_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  bool fail_flush_ = false;
  bool held_ = false;
};

}  // namespace engine
