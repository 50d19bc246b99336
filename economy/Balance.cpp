#include "economy/Balance.h"

#include <cmath>
#include <cstddef>

#include "board/CreaturesDB.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"

namespace {

std::size_t Index(int id) { return static_cast<std::size_t>(id); }

double CoinPerSecond(int idCreature) {
  return static_cast<double>(CreaturesDB::GetCreatureInfo(idCreature)->CoinPerSecond);
}

// Halves go to the even neighbour so prices sitting on a half do not all drift up.
double RoundHalfToEven(double q) {
  double whole = std::trunc(q);
  double frac = q - whole;
  if (frac == 0.5) return std::fmod(whole, 2.0) != 0 ? whole + 1 : whole;
  if (frac == -0.5) return std::fmod(whole, 2.0) != 0 ? whole - 1 : whole;
  return q >= 0 ? std::floor(q + 0.5) : std::ceil(q - 0.5);
}

}  // namespace

void Balance::EnsureCalculated() {
  if (!calculated) CalculateBalance();
}

void Balance::CalculateBalance() {
  // Set first so the formulas used while building do not start a second build.
  calculated = true;
  const PlanetsDB& db = PlanetsDB::Current();
  const std::size_t n = Index(db.GetNumberOfPlanets());
  IdCatPriceFacor.assign(n, 0.0);
  BaseBoughtCoef.assign(n, 0.0);
  planetIncomeEstimation.assign(n, 0.0);
  cachedPlanetPrice.assign(n, 0.0);
  for (std::size_t id = 0; id < n; ++id) {
    const PlanetData& planet = db.GetPlanetByID(static_cast<int32_t>(id));
    IdCatPriceFacor[id] = planet.IdCatPriceFacor;
    BaseBoughtCoef[id] = planet.BaseBoughtCoef;
    planetIncomeEstimation[id] = EstimatePlanetIncome(static_cast<int>(id));
    // Written after the estimate, so the next planet is estimated from 1 too.
    if (planet.IsEventRewardPlanet) planetIncomeEstimation[id] = 1.0;
  }
}

double Balance::EstimatePlanetIncome(int idPlanet) {
  if (idPlanet == 0) return 1.0;
  const double previous = planetIncomeEstimation[Index(idPlanet - 1)];
  auto inc = [previous](int idCreature) { return previous * CoinPerSecond(idCreature); };
  // The previous planet with sixteen of each of the first four regions' top creatures and one final one.
  return inc(24) + 16.0 * (inc(5) + inc(11) + inc(17) + inc(23));
}

double Balance::GetPlanetIncomeEstimation(int idPlanet) {
  EnsureCalculated();
  return planetIncomeEstimation[Index(idPlanet)];
}

double Balance::GetPlanetPrice(int idPlanet) {
  EnsureCalculated();
  if (idPlanet == 0) return 0;
  double& cached = cachedPlanetPrice[Index(idPlanet)];
  if (cached == 0) cached = RoundPrice(planetIncomeEstimation[Index(idPlanet)] * 3600.0);
  return cached;
}

double Balance::GetUpgradePrice(int idPlanet, const ImprovementLevelInfo& upgradeInfo) {
  EnsureCalculated();
  const double price = static_cast<double>(upgradeInfo.Price);
  if (idPlanet == 0 || upgradeInfo.TypeMoney != TypeMoney::Coin) return price;
  if (PlanetsDB::Current().GetPlanetByID(idPlanet).IsEventRewardPlanet) return price;
  // Catalogue coin prices are planet-0 prices; they scale with the planet's first creature.
  return RoundPrice((GetCreaturePrice(idPlanet, 0, 0) * price) / GetCreaturePrice(0, 0, 0));
}

double Balance::GetCreaturePrice(int idPlanet, int idCat, int countBought) {
  EnsureCalculated();
  double price = idPlanet == 0 ? BasePrice : planetIncomeEstimation[Index(idPlanet)];
  // One multiplication at a time, not a power, so prices stay the same to the last bit.
  for (int i = 0; i < idCat; ++i) price *= IdCatPriceFacor[Index(idPlanet)];
  for (int i = 0; i < countBought; ++i) price *= BaseBoughtCoef[Index(idPlanet)];
  return price;
}

int Balance::GetCreatureCrystalPrice(int idPlanet, int idCat, int countBought) {
  EnsureCalculated();
  const int inflation = static_cast<int>(std::floor(static_cast<float>(countBought) / InflationDiamondPrice));
  return CreaturesDB::GetCreatureInfo(idCat)->PriceDiamond + 3 * idPlanet + inflation;
}

double Balance::GetCreatureIncome(int idPlanet, int idCat) {
  EnsureCalculated();
  return planetIncomeEstimation[Index(idPlanet)] * CoinPerSecond(idCat);
}

double Balance::ScaleCreatureIncome(int idPlanet, double income) {
  EnsureCalculated();
  return planetIncomeEstimation[Index(idPlanet)] * income;
}

int Balance::GetBoughtTimes(int index) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !planet->PlanetProgressData) return 0;
  return planet->PlanetProgressData->GetCountOfBoughtCreature(index, TypeMoney::Coin);
}

int Balance::GetOptimalCreatureId(int idPlanet) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !planet->PlanetProgressData) return 0;
  return GetOptimalCreatureId(idPlanet, planet->PlanetProgressData->GetNumberAvailableCreaturesInStore(),
                              [](int index) { return GetBoughtTimes(index); });
}

int Balance::GetOptimalCreatureId(int idPlanet, int availableInStore, const std::function<int(int)>& boughtTimes) {
  EnsureCalculated();
  if (availableInStore < 3) return 0;
  int best = 0;
  const double c = BaseBoughtCoef[Index(idPlanet)];
  // The last available creature is never offered.
  for (int i = 1; i <= availableInStore - 2; ++i) {
    const int bi = boughtTimes(i);
    const int bb = boughtTimes(best);
    const double k = std::pow(2.0, i - best);
    // Cost of k successive purchases of the best so far, each C times dearer than the last.
    const double threshold = GetCreaturePrice(idPlanet, best, bb) * (1.0 - std::pow(c, k)) / (1.0 - c);
    if (GetCreaturePrice(idPlanet, i, bi) < threshold) best = i;
  }
  return best;
}

double Balance::RoundPrice(double price) {
  // Zero, negative and NaN prices have no leading group: they round to 0, never to NaN.
  if (!(price > 0)) return 0;
  if (std::isinf(price)) return price;
  const double e = std::trunc(std::log10(price));
  const double g = e - std::fmod(e, 3.0);
  const double unit = std::pow(10.0, g);
  const double r = RoundHalfToEven(price / unit);
  return std::ceil(r) * unit;
}
