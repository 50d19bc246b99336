#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The preference store's own failure: the store is full, or writing it to
// storage failed. Save code answers false on this one and lets others through.
class PreferenceStoreError : public std::runtime_error {
 public:
  enum class Kind { Full, Failed };
  static constexpr const char* held_message = "SAVES: writes are held: the stored save could not be read";

  PreferenceStoreError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace engine
