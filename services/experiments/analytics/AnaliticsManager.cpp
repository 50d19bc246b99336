/*
 * Routes an experiment's name to the class that adds its values to the caller's dictionary. A name
 * that matches none of the three leaves the dictionary as it was, and of the three only
 * NewCurrencySinks writes keys.
 */
#include "services/experiments/analytics/AnaliticsManager.h"

#include "core/experiments/Experiment.h"
#include "services/experiments/analytics/NewCurrencySinksAnalytics.h"
#include "services/experiments/analytics/SpaceAndDiamondAnalytics.h"
#include "services/experiments/analytics/UnlimitedAdsAnalytics.h"

namespace ExperimentsSystemScripts::Analitics {

void AnaliticsManager::AddExperimentalParamentrsToAnalytics(std::string_view experimanetName, UserProperties& dic) {
  if (experimanetName == Experiment::SpaceAndDiamond) SpaceAndDiamondAnalytics::AddParameters(dic);
  if (experimanetName == Experiment::UnlimitedAds) UnlimitedAdsAnalytics::AddParameters(dic);
  if (experimanetName == Experiment::NewCurrencySinks) NewCurrencySinksAnalytics::AddParameters(dic);
}

}  // namespace ExperimentsSystemScripts::Analitics
