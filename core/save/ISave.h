#pragma once

#include <string>

#include "core/save/SavesData.h"

// Writes a snapshot by name; false (logged) when nothing was written.
class ISave {
 public:
  virtual ~ISave() = default;
  virtual bool Save(const std::string& fileName, const SavesData& data) = 0;
};
