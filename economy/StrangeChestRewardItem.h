#pragma once

#include <cstdint>

enum class StrangeChestType : int32_t {
  Coins = 0,
  Diamonds = 1,
  Creature = 2,
  X2Coins = 3,
};

// One row of a strange chest's contents, as its reward popup shows it.
struct StrangeChestRewardItem {
  StrangeChestType RewardType = StrangeChestType::Coins;
  double CountReward = 0;
  int IdCreature = 0;
  double X2CoinsTime = 0;  // seconds

  StrangeChestRewardItem() = default;
  StrangeChestRewardItem(StrangeChestType type, double count, int idCreature, double x2CoinsTime)
      : RewardType(type), CountReward(count), IdCreature(idCreature), X2CoinsTime(x2CoinsTime) {}
};
