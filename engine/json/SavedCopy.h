#pragma once

// A copy of a record whose saved part shares nothing with the original: every pointer among its saved fields
// points to a copy of its own. Another thread may then write its text while the original goes on changing.
// A pointer to a derived type is copied as the saved type, which is all the text holds of it.

#include <memory>
#include <memory_resource>
#include <type_traits>

#include "engine/json/Record.h"

namespace engine::json {

namespace detail {

template <class T>
void own_saved_part(T& value, std::pmr::memory_resource& arena) {
  if constexpr (is_vector<T>::value) {
    if constexpr (!is_nested_vector<T>::value && !std::is_same_v<typename T::value_type, bool>)
      for (auto& element : value) own_saved_part(element, arena);
  } else if constexpr (is_pointer_v<T>) {
    if (value) {
      using Pointee = typename pointee<T>::type;
      value = std::allocate_shared<Pointee>(std::pmr::polymorphic_allocator<Pointee>(&arena), *value);
      own_saved_part(*value, arena);
    }
  } else if constexpr (Record<T>) {
    engine_record_fields(value, [&arena](const char*, auto& field) { own_saved_part(field, arena); });
  }
}

}  // namespace detail

// The copied pointees live in an arena the copy keeps: a save's copy of a full board is a few allocations instead
// of one for each of its thousands of pointers, and it is freed at once. Nothing may keep one of its pointers
// past the copy.
template <class T>
class SavedCopy {
 public:
  explicit SavedCopy(const T& value) : value_(value) { detail::own_saved_part(value_, arena_); }
  SavedCopy(const SavedCopy&) = delete;
  SavedCopy& operator=(const SavedCopy&) = delete;

  const T& value() const { return value_; }

 private:
  static constexpr std::size_t kFirstBlock = 64 * 1024;
  // Made before the copy and gone after it.
  std::pmr::monotonic_buffer_resource arena_{kFirstBlock};
  T value_;
};

}  // namespace engine::json
