#pragma once

#include <string_view>

struct SaveData;

// What an experiment that ended as successful leaves in the player's data; most leave nothing to do.
class ConfirmersManager {
 public:
  static void Confirm(std::string_view experimentName, SaveData& saves);
};
