/*
 * Shows how far a score has come towards the season's reward. SetData turns the score into a
 * fraction, sets the bar and the lit steps from it, then looks up the reward planet and hides its
 * picture and name if the player already has it.
 */
#include "events/leaderboards/LeaderboardRewardsContainer.h"

#include <fmt/format.h>
#include <stdexcept>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "economy/Balance.h"
#include "engine/core/Log.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"

int32_t LeaderboardRewardsContainer::RewardPlanetOf(TypeGameEvent typeEvent) {
  if (const WorldTraits* traits = WorldRows::Of(typeEvent)) return traits->RewardPlanetId;
  throw std::logic_error("New event type is not handled");
}

void LeaderboardRewardsContainer::SetData(int64_t score, TypeGameEvent typeEvent) {
  // Divided as double, so a whole-number score keeps its fraction.
  const auto progress = static_cast<float>(static_cast<double>(score) / Balance::GetEventFullRewardScore());
  if (progressbar) {
    progressbar->set_value(0);
    progressbar->set_value(progress);
  }
  const WorldTraits* traits = WorldRows::Of(typeEvent);
  if (traits && traits->ShortSeasonStart != 0) {
    const ISeasonManager* manager = GameEventSystem::GetSeasonManager(typeEvent);
    const SeasonInfo* season = manager ? manager->GetActualSeason() : nullptr;
    // Only a season that starts exactly on the world's short-season date replaces the bar's value;
    // progress itself is unchanged.
    if (season && season->StartDate == traits->ShortSeasonStart && progressbar)
      progressbar->set_value(static_cast<float>(static_cast<double>(score) / traits->ShortSeasonRewardScore));
  }
  engine::Log::info(fmt::format("Event leaderboard progress: {0}", progress));
  // Step i lights once progress passes i fifths: at 0.5 the product is 2.5, so steps 0, 1 and 2
  // light. A score of 0 lights none.
  for (size_t i = 0; i < rewardIndicators.size(); ++i)
    if (rewardIndicators[i])
      rewardIndicators[i]->sprite =
          ArtList::GetSprite(rewardIndicatorSprites[progress * 5 > static_cast<float>(i) ? 1 : 0]);
  // Throws for an unknown world, by which time the bar and the steps have already been set.
  const int32_t planet = RewardPlanetOf(typeEvent);
  if (planetImage)
    if (const PlanetData* data = PlanetsDB::Current().GetPlanet(planet))
      planetImage->sprite = ArtList::GetSprite(data->PlanetSprite);
  // Planet ids count from 0 but the name keys from 1: planet 4 reads "planet_name_5".
  if (planetText) planetText->text = Localizator::Translate(fmt::format("planet_name_{0}", planet + 1));
  // A planet the player already has is no prize: the season's top tier then pays its diamonds only.
  const bool owned = PlayerData::DataPlanets && PlayerData::DataPlanets->IsPlanetCreated(planet);
  if (planetImage) planetImage->game_object()->set_active(!owned);
  if (planetText) planetText->game_object()->set_active(!owned);
}
