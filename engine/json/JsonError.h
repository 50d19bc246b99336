#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Malformed JSON text, or a value of the wrong kind for a record field.
// key() names the field path ("ProgressData.Tutorials[2]"); empty for a parse error.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message, std::string key = {})
      : std::runtime_error(message), key_(std::move(key)) {}

  const std::string& key() const noexcept { return key_; }

 private:
  std::string key_;
};

}  // namespace engine
