#pragma once

#include <cstdint>

// A line of the story character; its value indexes the saved seen-array.
enum class NarrativeStep : int32_t {
  GameStart = 0,
  FirstMerge = 1,
  NewEpoch = 2,
  BranchChoice = 3,
  SpaceOpened = 4,
  PlanetPurchase = 5,
  MissionLaunch = 6,
  LastCreature = 7,
  ShopForDiamonds = 8,
  ChestTutorial = 9,
};

const char* NarrativeStepName(NarrativeStep step);
