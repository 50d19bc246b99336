#pragma once

class Cat;

// Marks a new creature as upgradable for a video (its upgrade mark; a tap on it opens the offer), at most once
// every one to two minutes and never within a minute of a reward chest's flight.
class UpgradeCreatureController {
 public:
  static constexpr double SecondsAfterStart = 85;
  static constexpr double ChestDelaySeconds = 60;
  static constexpr int FirstPlanetOpenedCreatures = 7;

  static void ShowUpgradeCreatureButton(Cat* creature);
  // Every condition of the mark but the chance-free ones above: the creature may be offered now.
  static bool CanMark(const Cat* creature);
};
