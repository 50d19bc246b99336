#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

struct CreatureDBItem;

// What a creature's coin pop-ups are worth, and the pop-ups themselves: one per coin moment of its behaviour and
// per tap, worth its income per second (now and then a critical coin worth 1.5 to 3 times), doubled in the x2
// tap combo and ten times under the mega tap; the "x2" sign of a combo; and its diamonds.
class CatMoneyGeneratorLogic {
 public:
  static constexpr float CriticalChance = 0.2f;
  static constexpr double MegaTapFactor = 10;

  explicit CatMoneyGeneratorLogic(int32_t catId);

  int32_t catId;
  std::shared_ptr<CreatureDBItem> actualCatInfo;
  bool IsX2Effect = false;

  // Between minimum and maximum: the creature's collider bounds.
  void GenerateCoin(engine::Vector3 minimum, engine::Vector3 maximum, bool tap);
  void GenerateComboObject(engine::Vector3 minimum, engine::Vector3 maximum);
  void GenerateDiamond(engine::Vector3 minimum, engine::Vector3 maximum, bool addToMoney);
  // Just above the box's top, at its centre.
  static engine::Vector3 GetSpawnPoint(engine::Vector3 minimum, engine::Vector3 maximum);
  engine::Vector3 GetRandomSpawnPoin(engine::Vector3 minimum, engine::Vector3 maximum) const;
  void Dispose() { actualCatInfo.reset(); }

  // The coin factor from two uniform draws in [0, 1]: 1, or 1.5 to 3 when r is at most the critical chance.
  static double CoinFactor(float r, float s);
  // The coins of one coin before the factor: the creature's scaled income per second times the income bonuses.
  double CoinAmount() const;
};
