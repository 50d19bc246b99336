#pragma once

#include <string_view>

struct SaveData;

// What joining an experiment changes in the player's data; most change nothing.
class MigratorsManager {
 public:
  static void Migrate(std::string_view experimentName, SaveData& saves);
};
