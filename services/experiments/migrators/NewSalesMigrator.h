#pragma once

struct SaveData;

// Draws the player's sale option once, when they join.
class NewSalesMigrator {
 public:
  static void Migrate(SaveData& saves);
};
