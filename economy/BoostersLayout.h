#pragma once

class IMainScreen;
class CreaturePackController;
class CreatureChestController;

// The boosters' parts of the main scene: the booster indicator, the mega tap and strange chest timers on the main
// window, the creature pack's bar above the region row, and the creature chest on the board with its controller.
class BoostersLayout {
 public:
  struct Parts {
    CreaturePackController* packs = nullptr;
    CreatureChestController* chest = nullptr;
  };
  static Parts Build(IMainScreen& gui);
};
