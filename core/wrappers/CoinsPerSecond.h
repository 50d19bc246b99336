#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/data/TypeCoins.h"
#include "core/wrappers/IncomeSources.h"
#include "engine/core/Event.h"

// Coins the creatures earn each second: a base figure per planet (by list index) and their sums per coin
// currency. The figures change only when CalculateCoinsPerSecond runs; the bonus factors are read afresh at every
// query and always follow the planet being played, whichever planet or currency is asked for.
class CoinsPerSecond {
 public:
  static constexpr int CurrencyCount = 5;
  // A planet with less base income than this counts only once it has been seen.
  static constexpr double MinCountedIncome = 2.0;

  // The creature database, the price table and the bonuses live above core; app/ plugs them in.
  static void SetSources(IncomeSources sources) { Sources() = std::move(sources); }

  CoinsPerSecond() = default;
  CoinsPerSecond(const CoinsPerSecond&) = delete;
  CoinsPerSecond& operator=(const CoinsPerSecond&) = delete;

  engine::Event<> CoinsPerSecondChangedEvent;

  void CalculateCoinsPerSecond();
  // Grows the per-planet list with zeros; never shortens it.
  void RefreshList(int countPlanets);

  // The current coin currency with every bonus; 0 before the first calculation.
  explicit operator double() const;
  // The planet at that list index with every bonus; 0 past the end of the list.
  double operator[](int indexPlanet) const;
  double GetCPSforCurrency(TypeCoins currency) const;
  // The current coin currency with the general factor only.
  double GetCoinsPerSecondWithoutBonus() const;
  // That planet with the general factor only (the offline money box).
  double GetCoinsPerSecondInPlanetWithoutBonus(int indexPlanet) const;

  // Universe level and friends.
  static double GetGeneralBonusFactor();
  // Double-coins timer of the current currency and the Money2xTimer booster.
  static double GetTempBonusFactor();
  static double GetStrangeChestBonusFactor();
  // The strange chest does not double the coins of an event-reward planet being played.
  static double GetFullBonusFactor();

  void Dispose();

 private:
  static IncomeSources& Sources() {
    // ProcessState: wiring; app/ plugs it in again after a reset.
    static IncomeSources sources;
    return sources;
  }
  double BaseOfCurrency(int currency) const;
  double BaseOfPlanet(int indexPlanet) const;

  std::vector<double> coinsPerSecondByPlanets;
  std::optional<std::array<double, CurrencyCount>> cpsByCurrency;
};
