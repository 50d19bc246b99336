#pragma once

#include <string_view>

struct SaveData;

// Undoes what a cancelled experiment left in the player's data; most left nothing.
class RevertersManager {
 public:
  static void Revert(std::string_view expreimentName, SaveData& saveData);
};
