/*
 * Sets the coin currency from the open planet, or back to the default, before it invokes
 * OnCurrencyChange, so a handler that calls GetCurrency sees the new value.
 */
#include "core/settings/CurrencyChangeController.h"

#include "core/PlayerDataState.h"
#include "core/planets/PlanetsDB.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/ProcessState.h"

void CurrencyChangeController::HandleOpenedPlanet() {
  const int32_t id = PlayerDataState::DataPlanets ? PlayerDataState::DataPlanets->GetIdCurrentPlanet() : 0;
  const PlanetData* planet = PlanetsDB::Current().GetPlanet(id);
  // An id without a planet in the database falls back to the default coins.
  Currency = static_cast<int32_t>(planet ? planet->PlanetCurrency : TypeCoins::Default);
  OnCurrencyChange.invoke(id);
}

void CurrencyChangeController::HandleClosedPlanet() {
  Currency = static_cast<int32_t>(TypeCoins::Default);
  OnCurrencyChange.invoke(0);
}

void CurrencyChangeController::Reset() {
  Currency = static_cast<int32_t>(TypeCoins::Default);
  // Handlers are dropped without being told of the return to the default.
  OnCurrencyChange.clear();
}
