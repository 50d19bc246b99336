#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/planets/ImprovementLevelInfo.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "engine/core/ProcessState.h"

// Price and income formulas of the economy. The per-planet table is built on the
// first call and kept for the life of the process.
class Balance {
 public:
  static constexpr double BasePrice = 560;
  static constexpr float InflationDiamondPrice = 10;

  static double GetPlanetPrice(int idPlanet);
  static double GetUpgradePrice(int idPlanet, const ImprovementLevelInfo& upgradeInfo);
  static double GetCreaturePrice(int idPlanet, int idCat, int countBought);
  static int GetCreatureCrystalPrice(int idPlanet, int idCat, int countBought);
  static double GetCreatureIncome(int idPlanet, int idCat);
  static double ScaleCreatureIncome(int idPlanet, double income);
  // Reads the current planet's store size and coin-purchase counts.
  static int GetOptimalCreatureId(int idPlanet);
  // The same rule over given counts, for callers that hold them already.
  static int GetOptimalCreatureId(int idPlanet, int availableInStore, const std::function<int(int)>& boughtTimes);
  static double RoundPrice(double price);
  static double GetPlanetIncomeEstimation(int idPlanet);

  static double GetMegaTapDuration() { return 14400; }
  static double GetStrangeChestX2CoinsDuration() { return 172800; }
  static int GetEventFullRewardScore() { return 10000; }
  // Diamonds collected in the diamond safe are worth this many each (the resources wrapper owns the figure).
  static float GetDiamondSafeMultiplier() { return PlayerResourcesDataWrapper::DiamondSafeMultiplier; }

  // Drops the table so the next call rebuilds it from the databases (tests swap the data).
  static void ResetForTests() { calculated = false; }

 private:
  static void EnsureCalculated();
  static void CalculateBalance();
  static double EstimatePlanetIncome(int idPlanet);
  static int GetBoughtTimes(int index);

  static inline bool calculated = false;
  static inline std::vector<double> IdCatPriceFacor;
  static inline std::vector<double> BaseBoughtCoef;
  static inline std::vector<double> planetIncomeEstimation;
  static inline std::vector<double> cachedPlanetPrice;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("Balance", &Balance::ResetForTests);
};
