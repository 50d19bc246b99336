/*
 * Turns the creatures standing on each planet into stored base income, and multiplies that base by
 * the bonus factors whenever a figure is asked for. CalculateCoinsPerSecond walks the planets
 * list, filling one entry per planet and one total per currency. The queries read those through
 * BaseOfCurrency and BaseOfPlanet, which answer 0 for an index out of range, so asking before the
 * first calculation is allowed.
 */
#include "core/wrappers/CoinsPerSecond.h"

#include <cmath>
#include <cstddef>

#include "core/PlayerDataState.h"
#include "core/planets/PlanetsDB.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "core/wrappers/PlayerProgressDataWrapper.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"

namespace {

// The region whose discovered entries keep counting merges into the highest creature.
constexpr int LastRegion = 4;

}  // namespace

void CoinsPerSecond::CalculateCoinsPerSecond() {
  // Without a creature database nothing earns; the figures still follow the planets list.
  const IncomeSources& sources = Sources();
  // Both callbacks are needed: calling an empty std::function throws, and a count of 0 keeps the
  // creature loop from reaching CreatureIncome.
  const int creatureCount = sources.CreatureCount && sources.CreatureIncome ? sources.CreatureCount() : 0;
  PlayerPlanetsDataWrapper* planets = PlayerDataState::DataPlanets.get();
  const int planetCount = planets ? planets->GetNumberOfPlanets() : 0;

  // The list must be long enough before the loop writes to it by planet index.
  RefreshList(planetCount);
  if (!cpsByCurrency) cpsByCurrency.emplace();
  // The loop adds to these totals, so they restart from zero or repeated calculations would pile
  // up.
  cpsByCurrency->fill(0.0);

  const PlanetsDB& db = PlanetsDB::Current();
  for (int i = 0; i < planetCount; ++i) {
    PlanetItemWrapper* planet = planets->GetPlanetByIndex(i);
    if (!planet) continue;
    const int idPlanet = planet->GetIdPlanet();
    // The income table has no row for a planet the database lacks.
    const PlanetData* planetData = db.GetPlanet(idPlanet);
    if (!planetData) continue;

    double sum = 0;
    for (int c = 0; c < creatureCount; ++c) {
      if (c == creatureCount - 1) {
        // The highest creature earns once, more for every further merge into it, however many stand on the field.
        const int n = planet->PlanetProgressData->GetNumberOpenedCreaturesInRegion(LastRegion);
        // With n = 3 the creature earns 3 * 0.1 + 1 = 1.3 times its income; with n = 0 it earns
        // nothing.
        if (n != 0) sum += (n * 0.1 + 1) * sources.CreatureIncome(idPlanet, c);
      } else {
        const int n = planet->PlanetResourceData->GetCountCreaturesById(c);
        if (n != 0) sum += sources.CreatureIncome(idPlanet, c) * n;
      }
    }

    // The threshold is tested on the raw sum, before the level factor: an unseen planet with a sum
    // of 1.5 is skipped even if a factor of 4 would make it 6.
    if (sum < MinCountedIncome && !planet->PlanetProgressData->FirstSeenPlanet()) continue;
    const double levelFactor = static_cast<double>(planet->PlanetLevelData->GetPlanetLevelBonusMultiply());
    // Rounded up per planet, before the currency totals are added: 2.5 * 1.5 = 3.75 counts as 4.
    const double income = std::ceil(sum * levelFactor);
    coinsPerSecondByPlanets[static_cast<std::size_t>(i)] = income;
    const auto currency = static_cast<std::size_t>(planetData->PlanetCurrency);
    // A currency outside the totals adds to none of them, though the planet keeps its own figure.
    // A negative value turns into a huge index and fails the same test.
    if (currency < cpsByCurrency->size()) (*cpsByCurrency)[currency] += income;
  }

  // Raised last, so handlers that query in response read the finished figures.
  CoinsPerSecondChangedEvent.invoke();
}

void CoinsPerSecond::RefreshList(int countPlanets) {
  while (static_cast<int>(coinsPerSecondByPlanets.size()) < countPlanets) coinsPerSecondByPlanets.push_back(0.0);
}

double CoinsPerSecond::BaseOfCurrency(int currency) const {
  if (!cpsByCurrency || currency < 0 || currency >= CurrencyCount) return 0;
  return (*cpsByCurrency)[static_cast<std::size_t>(currency)];
}

double CoinsPerSecond::BaseOfPlanet(int indexPlanet) const {
  if (indexPlanet < 0 || indexPlanet >= static_cast<int>(coinsPerSecondByPlanets.size())) return 0;
  return coinsPerSecondByPlanets[static_cast<std::size_t>(indexPlanet)];
}

CoinsPerSecond::operator double() const {
  if (!cpsByCurrency) return 0;
  return BaseOfCurrency(CurrencyChangeController::Currency) * GetFullBonusFactor();
}

double CoinsPerSecond::operator[](int indexPlanet) const { return BaseOfPlanet(indexPlanet) * GetFullBonusFactor(); }

double CoinsPerSecond::GetCPSforCurrency(TypeCoins currency) const {
  return BaseOfCurrency(static_cast<int>(currency)) * GetFullBonusFactor();
}

double CoinsPerSecond::GetCoinsPerSecondWithoutBonus() const {
  return BaseOfCurrency(CurrencyChangeController::Currency) * GetGeneralBonusFactor();
}

double CoinsPerSecond::GetCoinsPerSecondInPlanetWithoutBonus(int indexPlanet) const {
  return BaseOfPlanet(indexPlanet) * GetGeneralBonusFactor();
}

double CoinsPerSecond::GetGeneralBonusFactor() {
  const int universe = PlayerDataState::DataProgress ? PlayerDataState::DataProgress->GetLevelUniversity() : 0;
  const int friends = PlayerDataState::DataResources ? PlayerDataState::DataResources->GetNumberOfFriends() : 0;
  // Universe level 2 and 5 friends give 2.2 + 1 + 0.05 = 3.25; with neither the factor is 1.
  return universe * 1.1 + 1 + friends * 0.01;
}

double CoinsPerSecond::GetTempBonusFactor() {
  const double timer = DoubleCoinsTimer::Current() ? 2 : 1;
  const auto& booster = Sources().IsMoneyBoosterActive;
  // The two doublings multiply, so both together give 4.
  return timer * (booster && booster() ? 2 : 1);
}

double CoinsPerSecond::GetStrangeChestBonusFactor() {
  const auto& chest = Sources().IsStrangeChestX2Active;
  return chest && chest() ? 2 : 1;
}

double CoinsPerSecond::GetFullBonusFactor() {
  double factor = GetGeneralBonusFactor() * GetTempBonusFactor();
  const int32_t idActive = PlayerDataState::DataPlanets ? PlayerDataState::DataPlanets->GetIdCurrentPlanet() : 0;
  // With a general factor of 3.25, a temporary factor of 2 and an active chest, the result is 13,
  // or 6.5 while an event-reward planet is being played.
  if (!PlanetsDB::Current().IsEventRewardPlanet(idActive)) factor *= GetStrangeChestBonusFactor();
  return factor;
}

void CoinsPerSecond::Dispose() {
  CoinsPerSecondChangedEvent.clear();
  coinsPerSecondByPlanets.clear();
}
