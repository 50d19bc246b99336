#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TypeCoins.h"
#include "core/data/TypeImprovement.h"
#include "core/data/TypeRace.h"
#include "engine/json/Record.h"

// One planet of the database; its id is its index there.
struct PlanetData {
  int32_t Id = 0;
  TypeCoins PlanetCurrency = TypeCoins::Default;
  TypeRace Race = TypeRace::Simple;  // copied into a new planet's saved race
  bool IsEventRewardPlanet = false;  // won in a timed event, not bought; earns its own coins
  std::string PlanetSprite;
  float Scale = 1;
  std::vector<TypeImprovement> AllowedUpgrades;
  std::string ParticlesPrefab;        // empty: no ambient particles
  float BubbleRechargeDuration = 10;  // seconds between two capsules before the capsule-speed improvement
  double BaseBoughtCoef = 0;
  double IdCatPriceFacor = 0;
  bool UseRemoteAssets = false;
  std::string PlanetAssetsLink;
  std::string RequieredBundleCRC;

  PlanetData() = default;
  PlanetData(int32_t id, TypeCoins currency, TypeRace race, bool isEventRewardPlanet)
      : Id(id), PlanetCurrency(currency), Race(race), IsEventRewardPlanet(isEventRewardPlanet) {}
};
ENGINE_RECORD(PlanetData, Id, PlanetCurrency, Race, IsEventRewardPlanet, PlanetSprite, Scale, AllowedUpgrades,
              ParticlesPrefab, BubbleRechargeDuration, BaseBoughtCoef, IdCatPriceFacor, UseRemoteAssets,
              PlanetAssetsLink, RequieredBundleCRC)
