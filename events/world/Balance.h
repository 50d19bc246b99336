#pragma once

#include <array>

#include "engine/core/ProcessState.h"

namespace EventWorld {

// The numbers of an event world's economy, the same in every world: the egg price from five remote coefficients,
// the amber of a tap and of a second, the restart bonuses and the amber box's cap. Not the main game's Balance.
class Balance {
 public:
  static constexpr double MaxWorkingTimeAmberBox = 7200.0;

  // Reads the coefficients (each a float with a float default) and sets the restart bonuses; until the first
  // call every price and bonus is 0.
  static void Init();
  // ceil(p0 v^4 + p1 v^3 + v^2 p2 + p3 v + p4) with v = numberOfBought + 8, summed in that order; no bound.
  static double GetPriceForEgg(int numberOfBought);
  // floor((level + 1) x 0.25) + 1, four times that while the shared tap boost runs.
  static double GetAmbersForClick(int idCreature);
  // 2^(level + 1) - 1.
  static double GetAmbersPerSecond(int idCreature);
  // The score factor: 1 + 0.1 (as a float) per restart of the running season.
  static double GetBonusAtomsForRestart(int amountRestarts);
  // The amber-per-second factor: 1 + 0.1 per restart.
  static double GetBonusAmbersForRestart(int amountRestarts);
  static double GetBonusPercentsAmbersForRestart() { return bonusAmbersForRestart; }

  static void Reset();

 private:
  static inline std::array<double, 5> polynom{};
  static inline double bonusAtomsForRestart = 0;
  static inline double bonusAmbersForRestart = 0;
  static inline const bool joinedProcessState = engine::ProcessState::join("EventWorld::Balance", &Balance::Reset);
};

}  // namespace EventWorld
