#pragma once

#include <array>
#include <map>
#include <string>

// The table of achievement keys from the text resource "achiev": one tab-separated line per key, with its two
// values. No flow of the game reads it yet.
class AchievementsKeyLoader {
 public:
  static constexpr const char* ResourceName = "achiev";

  // Empty when the resource is missing.
  static std::map<std::string, std::array<std::string, 2>> Load();
  // A line with fewer than three fields is skipped with a logged error; a key seen before keeps its first values.
  static std::map<std::string, std::array<std::string, 2>> Parse(std::string_view text);
};
