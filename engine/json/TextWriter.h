#pragma once

// Records straight to JSON text, without building a DOM first: the same keys, order and values as
// to_string(value) (Json.h), about twice as fast, for large records written often (the cloud copy of the save).
// Numbers print in their shortest form that reads back equal; a non-finite number is clamped as to_string does.

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Record.h"

namespace engine::json {

namespace detail {

void append_string(std::string& out, std::string_view text);
void append_double(std::string& out, double value);
// The same text as append_double(out, float_text_value(value)).
void append_float(std::string& out, float value);
void append_raw(std::string& out, const nlohmann::ordered_json& value);
void append_raw(std::string& out, const nlohmann::json& value);

template <class T>
void append_integer(std::string& out, T value) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

template <class T>
void append_value(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    append_integer(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    append_integer(out, value);
  } else if constexpr (std::is_same_v<T, float>) {
    append_float(out, value);
  } else if constexpr (std::is_same_v<T, double>) {
    append_double(out, double_text_value(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    append_string(out, value);
  } else if constexpr (::nlohmann::detail::is_basic_json<T>::value) {
    if (value.is_null())
      out += "{}";
    else
      append_raw(out, value);
  } else if constexpr (is_vector<T>::value) {
    static_assert(!is_nested_vector<T>::value, "arrays of arrays are not serialised");
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ',';
      first = false;
      if constexpr (std::is_same_v<typename T::value_type, bool>)
        append_value(out, static_cast<bool>(element));
      else
        append_value(out, element);
    }
    out += ']';
  } else if constexpr (is_pointer_v<T>) {
    if (value)
      append_value(out, *value);
    else
      append_value(out, typename pointee<T>::type{});
  } else if constexpr (Record<T>) {
    out += '{';
    bool first = true;
    engine_record_fields(value, [&](const char* key, const auto& field) {
      using F = std::remove_cvref_t<decltype(field)>;
      if constexpr (!is_nested_vector<F>::value) {
        if (!first) out += ',';
        first = false;
        append_string(out, key);
        out += ':';
        append_value(out, field);
      }
    });
    out += '}';
  } else {
    static_assert(dependent_false<T>, "type not supported in JSON records");
  }
}

}  // namespace detail

template <class T>
std::string to_text(const T& value) {
  std::string out;
  detail::append_value(out, value);
  return out;
}

}  // namespace engine::json

// A large record read and written in many files can be compiled once: its header says ENGINE_RECORD_EXTERN(Type)
// after its ENGINE_RECORD, and one source file ENGINE_RECORD_INSTANTIATE(Type). The others then call the one copy
// instead of each instantiating the whole tree of readers and writers below it.
#define ENGINE_RECORD_INSTANCES_(ext, Type)                                                                   \
  ext template void engine::json::detail::read<::nlohmann::json, Type>(const ::nlohmann::json&, Type&,        \
                                                                       const engine::json::detail::KeyPath*); \
  ext template void engine::json::detail::write<::nlohmann::ordered_json, Type>(::nlohmann::ordered_json&,    \
                                                                                const Type&);                 \
  ext template void engine::json::detail::append_value<Type>(std::string&, const Type&);
#define ENGINE_RECORD_EXTERN(Type) ENGINE_RECORD_INSTANCES_(extern, Type)
#define ENGINE_RECORD_INSTANTIATE(Type) ENGINE_RECORD_INSTANCES_(, Type)
