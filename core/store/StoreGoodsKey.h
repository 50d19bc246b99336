#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/json/Record.h"

// The name key of one catalogue row, as a layout field of a tile or a popup: the row it picks.
struct StoreGoodsKey {
  std::string Name;

  StoreGoodsKey() = default;
  StoreGoodsKey(std::string name) : Name(std::move(name)) {}   // NOLINT: a key converts from its text
  StoreGoodsKey(const char* name) : Name(name ? name : "") {}  // NOLINT
  operator const std::string&() const { return Name; }         // NOLINT: and back
  bool empty() const { return Name.empty(); }
  bool operator==(const StoreGoodsKey&) const = default;
};
ENGINE_RECORD(StoreGoodsKey, Name)
