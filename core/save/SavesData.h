#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"

// One stored record of a snapshot: the encrypted store's key name and its stored (encrypted) value.
struct SavesItem {
  std::string Key;
  std::string Value;
};
ENGINE_RECORD(SavesItem, Key, Value)

// A snapshot of the player's four encrypted save records, as the save snapshot tool writes it.
struct SavesData {
  std::vector<SavesItem> savesItems;
};
ENGINE_RECORD(SavesData, savesItems)
