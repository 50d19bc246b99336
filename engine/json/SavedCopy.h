#pragma once

// A copy of a record whose saved part shares nothing with the original: every pointer among its saved fields
// points to a copy of its own. Another thread may then write its text while the original goes on changing.
// A pointer to a derived type is copied as the saved type, which is all the text holds of it.

#include <memory>
#include <type_traits>

#include "engine/json/Record.h"

namespace engine::json {

namespace detail {

template <class T>
void own_saved_part(T& value) {
  if constexpr (is_vector<T>::value) {
    if constexpr (!is_nested_vector<T>::value && !std::is_same_v<typename T::value_type, bool>)
      for (auto& element : value) own_saved_part(element);
  } else if constexpr (is_pointer_v<T>) {
    if (value) {
      value = std::make_shared<typename pointee<T>::type>(*value);
      own_saved_part(*value);
    }
  } else if constexpr (Record<T>) {
    engine_record_fields(value, [](const char*, auto& field) { own_saved_part(field); });
  }
}

}  // namespace detail

template <class T>
T saved_copy(const T& value) {
  T copy = value;
  detail::own_saved_part(copy);
  return copy;
}

}  // namespace engine::json
