#pragma once

#include <cstdint>

#include "core/PlayerData.h"

// The saves the game made from its making on; each went to the store with one flush.
class SavesSince {
 public:
  SavesSince() : start_(PlayerData::GetCountSaves()) {}
  std::uint32_t Count() const { return PlayerData::GetCountSaves() - start_; }

 private:
  std::uint32_t start_;
};
