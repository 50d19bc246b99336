#pragma once

// Fills every saved field of a record tree with a value that differs from its creation value, so a round trip
// proves each field is written and read back.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/Record.h"

namespace savetest {

class RecordFiller {
 public:
  template <class T>
  void Fill(T& value) {
    using engine::json::detail::is_vector;
    if constexpr (std::is_same_v<T, bool>) {
      value = !value;
    } else if constexpr (std::is_enum_v<T>) {
      // Any int32 value is a valid saved enum; a prime step keeps neighbours apart.
      value = static_cast<T>(static_cast<std::underlying_type_t<T>>(next_++ % 7 + 1) +
                             static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, uint64_t>) {
      // Above 2^53, so a trip through double would show.
      value = UINT64_MAX - next_++;
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(1000000 + next_++);
    } else if constexpr (std::is_same_v<T, float>) {
      value = static_cast<float>(next_++) + 0.1f;
    } else if constexpr (std::is_same_v<T, double>) {
      value = static_cast<double>(next_++) + 0.1;
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = "text " + std::to_string(next_++);
    } else if constexpr (is_vector<T>::value) {
      value.clear();
      value.resize(2);
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        value = {true, false, true};
      } else {
        for (auto& element : value) Fill(element);
      }
    } else if constexpr (engine::json::detail::is_pointer_v<T>) {
      value = engine::json::detail::pointee<T>::make();
      Fill(*value);
    } else {
      engine_record_fields(value, [this](const char*, auto& field) { Fill(field); });
    }
  }

 private:
  int32_t next_ = 1;
};

}  // namespace savetest
