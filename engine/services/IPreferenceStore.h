#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

// A flat key-value store of ints, floats and strings. A getter answers its
// default for a missing key and for a key holding another type. Setters may
// throw PreferenceStoreError (Full); flush() throws it (Full or Failed).
class IPreferenceStore {
 public:
  virtual ~IPreferenceStore() = default;

  virtual int get_int(std::string_view key, int default_value) const = 0;
  virtual float get_float(std::string_view key, float default_value) const = 0;
  virtual std::string get_string(std::string_view key, std::string_view default_value) const = 0;

  virtual void set_int(std::string_view key, int value) = 0;
  virtual void set_float(std::string_view key, float value) = 0;
  virtual void set_string(std::string_view key, std::string_view value) = 0;

  virtual bool has_key(std::string_view key) const = 0;
  // Every key held, in order.
  virtual std::vector<std::string> keys() const = 0;
  virtual void delete_key(std::string_view key) = 0;
  virtual void delete_all() = 0;

  // Writes the values to storage.
  virtual void flush() = 0;

  // From now on flush() writes nothing and throws PreferenceStoreError (Failed), so storage stays as it is: for
  // when what is stored may be the only copy of a save the game could not read. Lasts as long as the store.
  virtual void hold_writes() = 0;
  virtual bool writes_held() const = 0;

  // True when storage holds values that could not be read: a file of the store is there but none of its files
  // could be read whole, so what the store holds now is not what was stored.
  virtual bool stored_values_unreadable() const = 0;
};

}  // namespace engine
