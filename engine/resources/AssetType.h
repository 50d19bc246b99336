#pragma once

#include <concepts>
#include <string_view>

namespace engine {

// The type name a data asset file carries in its "$type" field. A C++ type declares it with
//   static constexpr std::string_view asset_type = "PlanetsDB";
// or by specialising AssetTypeName<T> with a static `value`.
template <class T>
struct AssetTypeName {};

template <class T>
requires requires { T::asset_type; }
struct AssetTypeName<T> {
  static constexpr std::string_view value = T::asset_type;
};

template <class T>
concept NamedAsset = requires {
  { AssetTypeName<T>::value } -> std::convertible_to<std::string_view>;
};

template <class T>
constexpr std::string_view asset_type_name() {
  if constexpr (NamedAsset<T>) {
    return AssetTypeName<T>::value;
  } else {
    return {};
  }
}

}  // namespace engine
