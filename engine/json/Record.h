#pragma once

// Plain save records <-> JSON.
//
// A record is a struct with public fields and default member initialisers. List the saved fields,
// in declaration order, after the struct in its own namespace:
//
//   struct CreatureItem { int32_t Id = 0; TypeRace Race{}; MyVector3 Position; bool Light = false; };
//   ENGINE_RECORD(CreatureItem, Id, Race, Position, Light)
//
// Fields left out of the list ("not saved") are never written or read. The macro also gives
// to_json/from_json, so records work with nlohmann directly and nest in each other.
//
// Writing: keys in the listed order; bool; integers as JSON integers (64-bit unsigned kept exact);
// float and double as the shortest text that reads back bit-equal; enums as their integer; strings;
// std::vector as arrays; records as objects; shared_ptr/unique_ptr as their pointee; a JSON value (nlohmann) as it is.
// Nothing is written as null: a null pointer is written as a fresh default value. A vector of vectors is skipped
// altogether. A non-finite number has no JSON form: an infinity is written as the largest finite value of
// its type, NaN as 0, each with a warning.
//
// Reading: fields keep their current (creation) values unless their key is present; unknown keys and
// null values are ignored; a null pointer gets a fresh pointee before it is read into. A value of the
// wrong kind (a string for a number, a fraction or out-of-range number for an integer, ...) throws
// JsonError naming the key: the caller must not save over the player's data with a half-read tree.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/ForEach.h"
#include "engine/json/JsonError.h"

namespace engine::json::detail {

// The path of the value being read, kept on the stack; only turned into text for an error.
struct KeyPath {
  const KeyPath* parent = nullptr;
  const char* key = nullptr;  // null: an array element
  std::size_t index = 0;
};

std::string describe(const KeyPath* path);
[[noreturn]] void fail(const KeyPath* path, const char* expected, const char* found);
double float_text_value(float value);
double double_text_value(double value);

template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};

template <class T>
struct is_nested_vector : std::false_type {};
template <class T, class A>
struct is_nested_vector<std::vector<T, A>> : is_vector<T> {};

template <class T>
struct pointee {
  using type = void;
};
template <class T>
struct pointee<std::shared_ptr<T>> {
  using type = T;
  static std::shared_ptr<T> make() { return std::make_shared<T>(); }
};
template <class T, class D>
struct pointee<std::unique_ptr<T, D>> {
  using type = T;
  static std::unique_ptr<T, D> make() { return std::unique_ptr<T, D>(new T()); }
};
template <class T>
inline constexpr bool is_pointer_v = !std::is_void_v<typename pointee<T>::type>;

struct NoFieldVisitor {
  template <class F>
  void operator()(const char*, F&) const {}
};

template <class T>
concept Record = requires(T& r) {
  engine_record_fields(r, NoFieldVisitor{});
};

template <class T>
inline constexpr bool dependent_false = false;

template <class J, class T>
void write(J& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T>) {
    out = value;
  } else if constexpr (std::is_same_v<T, float>) {
    out = float_text_value(value);
  } else if constexpr (std::is_same_v<T, double>) {
    out = double_text_value(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = value;
  } else if constexpr (::nlohmann::detail::is_basic_json<T>::value) {
    // A record kept as its JSON (one a lower layer carries for a higher one); never null.
    out = value.is_null() ? T::object() : value;
  } else if constexpr (is_vector<T>::value) {
    static_assert(!is_nested_vector<T>::value, "arrays of arrays are not serialised");
    out = J::array();
    auto& array = out.template get_ref<typename J::array_t&>();
    array.reserve(value.size());
    if constexpr (std::is_same_v<typename T::value_type, bool>) {
      for (bool element : value) array.emplace_back(element);
    } else {
      for (const auto& element : value) write(array.emplace_back(), element);
    }
  } else if constexpr (is_pointer_v<T>) {
    if (value) {
      write(out, *value);
    } else {
      write(out, typename pointee<T>::type{});
    }
  } else if constexpr (Record<T>) {
    out = J::object();
    auto& object = out.template get_ref<typename J::object_t&>();
    if constexpr (requires { object.reserve(std::size_t{}); }) {
      std::size_t fields = 0;
      engine_record_fields(value, [&](const char*, const auto&) { ++fields; });
      object.reserve(fields);
    }
    engine_record_fields(value, [&](const char* key, const auto& field) {
      using F = std::remove_cvref_t<decltype(field)>;
      if constexpr (!is_nested_vector<F>::value) write(object[key], field);
    });
  } else {
    static_assert(dependent_false<T>, "type not supported in JSON records");
  }
}

template <class J, class T>
void read_integer(const J& in, T& value, const KeyPath* path) {
  using Limits = std::numeric_limits<T>;
  if (in.is_number_unsigned()) {
    const auto v = in.template get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(Limits::max())) fail(path, "an integer in range", "out of range");
    value = static_cast<T>(v);
  } else if (in.is_number_integer()) {
    const auto v = in.template get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
        fail(path, "an integer in range", "out of range");
    } else {
      if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
        fail(path, "an integer in range", "out of range");
    }
    value = static_cast<T>(v);
  } else if (in.is_number_float()) {
    // Other writers may put 3.0 for 3; a fraction would lose data, so it is refused.
    const double v = in.template get<double>();
    const double limit = std::ldexp(1.0, Limits::digits);
    const double low = std::is_signed_v<T> ? -limit : 0.0;
    if (!(std::trunc(v) == v) || v < low || v >= limit) fail(path, "an integer", "a fractional or out-of-range number");
    value = static_cast<T>(v);
  } else {
    fail(path, "an integer", in.type_name());
  }
}

template <class J, class T>
void read(const J& in, T& value, const KeyPath* path) {
  if (in.is_null()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) fail(path, "a boolean", in.type_name());
    value = in.template get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    read_integer(in, raw, path);
    value = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    read_integer(in, value, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) fail(path, "a number", in.type_name());
    const double v = in.template get<double>();
    if constexpr (std::is_same_v<T, float>) {
      // Halfway between the largest float and 2^128 is the first value that rounds to infinity.
      if (std::fabs(v) >= 0x1.ffffffp127) fail(path, "a number in float range", "out of range");
    }
    value = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) fail(path, "a string", in.type_name());
    value = in.template get_ref<const std::string&>();
  } else if constexpr (::nlohmann::detail::is_basic_json<T>::value) {
    value = in;
  } else if constexpr (is_vector<T>::value) {
    static_assert(!is_nested_vector<T>::value, "arrays of arrays are not serialised");
    if (!in.is_array()) fail(path, "an array", in.type_name());
    value.clear();
    value.resize(in.size());
    std::size_t i = 0;
    for (const auto& element : in) {
      const KeyPath child{path, nullptr, i};
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool b = false;
        read(element, b, &child);
        value[i] = b;
      } else {
        read(element, value[i], &child);
      }
      ++i;
    }
  } else if constexpr (is_pointer_v<T>) {
    if (!value) value = pointee<T>::make();
    read(in, *value, path);
  } else if constexpr (Record<T>) {
    if (!in.is_object()) fail(path, "an object", in.type_name());
    engine_record_fields(value, [&](const char* key, auto& field) {
      using F = std::remove_cvref_t<decltype(field)>;
      if constexpr (!is_nested_vector<F>::value) {
        const auto it = in.find(key);
        if (it != in.end()) {
          const KeyPath child{path, key, 0};
          read(*it, field, &child);
        }
      }
    });
  } else {
    static_assert(dependent_false<T>, "type not supported in JSON records");
  }
}

}  // namespace engine::json::detail

#define ENGINE_RECORD_FIELD_(field) visit(#field, record.field);

// to_json/from_json of a record type, for nlohmann.
#define ENGINE_RECORD_JSON_(Type)                                                                \
  template <class J>                                                                             \
  requires ::nlohmann::detail::is_basic_json<J>::value void to_json(J& j, const Type& value) {   \
    ::engine::json::detail::write(j, value);                                                     \
  }                                                                                              \
  template <class J>                                                                             \
  requires ::nlohmann::detail::is_basic_json<J>::value void from_json(const J& j, Type& value) { \
    ::engine::json::detail::read(j, value, nullptr);                                             \
  }

#define ENGINE_RECORD(Type, ...)                        \
  template <class R, class V>                           \
  requires std::is_same_v<std::remove_const_t<R>, Type> \
  inline void engine_record_fields(                     \
      R& record, V&& visit){ENGINE_FOR_EACH(ENGINE_RECORD_FIELD_, __VA_ARGS__)} ENGINE_RECORD_JSON_(Type)

// A record with no saved fields (written as {}).
#define ENGINE_RECORD_EMPTY(Type)                       \
  template <class R, class V>                           \
  requires std::is_same_v<std::remove_const_t<R>, Type> \
  inline void engine_record_fields(R&, V&&) {}          \
  ENGINE_RECORD_JSON_(Type)
