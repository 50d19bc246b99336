#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "kit/widgets/RewardItem.h"

// What the reward chest, the store's loot box and the space store ship pay out of, and the roll the chest and
// the loot box share: coins worth one to five minutes of income (r 0 to 74), one to three diamonds (75 to 89) or
// a creature a few levels below the best one opened (90 to 99).
class SinkRewards {
 public:
  struct ChestReward {
    enum class Kind { Coins, Diamonds, Creature };
    Kind kind = Kind::Coins;
    // Minutes of income for coins, diamonds for diamonds; unused for a creature.
    int count = 0;
  };

  static constexpr int CoinsUpTo = 74;
  static constexpr int DiamondsUpTo = 89;
  static constexpr int MaxCoinMinutes = 5;
  static constexpr int MaxDiamonds = 3;

  // The roll's kind by r (0 to 99), with n the drawn amount of that kind.
  static ChestReward Of(int r, int n);
  // Draws r and the amount.
  static ChestReward Roll();

  // The current coin currency's income per second, every bonus in.
  static double Income();
  // The creature a chest gives for `draw` (c - 4 to c - 2, c the opened count capped at maxId): never above
  // maxId - 2 nor below 0.
  static int CreatureId(int draw, int maxId);
  // Draws it for the current planet.
  static int DrawCreatureId();
  // The creatures opened on the current planet; 0 without one.
  static int OpenedCreatures();
  // The lowest and highest id the draw can give for that many opened creatures.
  static int LowestCreatureId(int opened, int maxId);
  static int HighestCreatureId(int opened, int maxId);

  static std::optional<engine::Sprite> CoinStackSprite();
  static std::optional<engine::Sprite> DiamondSprite();
  static std::optional<engine::Sprite> CreatureSprite(int id);

  // Pays it and answers its reward line: the reward chest's diamonds stay out of the safe and its creature counts
  // for the quests; the loot box's diamonds go into the safe too.
  enum class Payer { RewardChest, LootBox };
  static RewardItem Grant(const ChestReward& reward, Payer payer);
  static RewardItem GrantCoins(double amount);
  static RewardItem GrantDiamonds(int count, bool intoSafe);
  // At a random point of the board.
  static RewardItem GrantCreature(int id, bool countForQuests);
};
