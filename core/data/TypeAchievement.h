/*
 * Numbers the achievements from 0 to 21, covering both counted activities and single events.
 */
#pragma once

#include <cstdint>

/* Each value is written out, so adding a kind at the end leaves the existing numbers alone. */
enum class TypeAchievement : int32_t {
  Click = 0,
  Merge = 1,
  FinishEra = 2,
  ChooseHybridsCyborgs = 3,
  ChooseRobotBiomass = 4,
  ChooseTemplarsAndChaos = 5,
  ChooseAllTypes = 6,
  SuperCreature = 7,
  UnlockCreatures = 8,
  PurchaseUpgrades = 9,
  UpgradeMaxLevel = 10,
  PurchaseCreature = 11,
  CollectFromPiggyBank = 12,
  Settings = 13,
  Credits = 14,
  SwitchBetweenEras = 15,
  DoNothing = 16,
  FullPiggyBank = 17,
  ReturnToTheGame = 18,
  UnlockAchievements = 19,
  SpaceMissions = 20,
  PlanetPurchase = 21,
};
