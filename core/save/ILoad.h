#pragma once

#include <optional>
#include <string>

#include "core/save/SavesData.h"

// Reads a snapshot by name; nothing (logged) when it cannot be read.
class ILoad {
 public:
  virtual ~ILoad() = default;
  virtual std::optional<SavesData> Load(const std::string& fileName) = 0;
};
