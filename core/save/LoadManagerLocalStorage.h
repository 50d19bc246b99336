#pragma once

#include "core/save/ILoad.h"

// Reads the snapshot files SaveManagerLocalStorage writes.
class LoadManagerLocalStorage : public ILoad {
 public:
  std::optional<SavesData> Load(const std::string& fileName) override;
};
