/*
 * Keeps typed preference values in an ordered map, with a running byte total beside it. A write
 * first works out the total it would lead to and is refused before the map changes if that passes
 * the capacity; deletes and bulk replacement bring the total back in line. Reads fall back to the
 * caller's default when the key is missing or holds another type.
 */
#include "engine/services/MemoryPreferenceStore.h"

#include "engine/services/PreferenceStoreError.h"

namespace engine {

int MemoryPreferenceStore::get_int(std::string_view key, int default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  // Types are matched, not converted: a key last written as the float 3.0 answers the default
  // here.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : default_value;
}

float MemoryPreferenceStore::get_float(std::string_view key, float default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : default_value;
}

std::string MemoryPreferenceStore::get_string(std::string_view key, std::string_view default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(default_value);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(default_value);
}

std::size_t MemoryPreferenceStore::entry_bytes(std::string_view key, const PreferenceValue& value) {
  const std::string* s = std::get_if<std::string>(&value);
  // A non-string value counts as 4 bytes: "volume" holding a float costs 6 + 4 = 10, "name"
  // holding "Ada" costs 4 + 3 = 7.
  return key.size() + (s ? s->size() : 4);
}

void MemoryPreferenceStore::set(std::string_view key, PreferenceValue value) {
  auto it = values_.find(key);
  std::size_t old_bytes = it == values_.end() ? 0 : entry_bytes(key, it->second);
  std::size_t new_bytes = entry_bytes(key, value);
  // The old entry is already part of used_, so the subtraction cannot wrap. With only "k" = "ab"
  // stored, writing "abcd" gives 3 - 3 + 5 = 5.
  std::size_t next_used = used_ - old_bytes + new_bytes;
  if (next_used > capacity_) {
    throw PreferenceStoreError(PreferenceStoreError::Kind::Full, "preference store is full");
  }
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  used_ = next_used;
}

std::vector<std::string> MemoryPreferenceStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back(key);
  return out;
}

void MemoryPreferenceStore::delete_key(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // Must come before the erase, which destroys the value being measured.
  used_ -= entry_bytes(key, it->second);
  values_.erase(it);
}

void MemoryPreferenceStore::delete_all() {
  values_.clear();
  used_ = 0;
}

void MemoryPreferenceStore::flush() {
  if (held_) throw PreferenceStoreError(PreferenceStoreError::Kind::Failed, PreferenceStoreError::held_message);
  if (fail_flush_) throw PreferenceStoreError(PreferenceStoreError::Kind::Failed, "preference store flush failed");
}

void MemoryPreferenceStore::replace_all(Map values) {
  values_ = std::move(values);
  // The total is rebuilt from nothing and not held against the capacity; if it ends up above,
  // set() throws until a write or delete brings it back within.
  used_ = 0;
  for (const auto& [key, value] : values_) used_ += entry_bytes(key, value);
}

}  // namespace engine
