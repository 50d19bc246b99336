/*
 * Builds planets, improvements and creatures directly in the caller's SaveData, with values
 * computed from the loop indices, so runs are repeatable.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/data/SaveData.h"

// The large save the save and cloud benchmarks time: 10 planets with 80 creatures each.
inline void FillTenPlanets(SaveData& s, int improvementsPerPlanet = 0) {
  for (int32_t p = 0; p < 10; ++p) {
    auto planet = s.PlanetsData.CreateNewPlanetItem(p, TypeRace::Simple, false);
    for (int i = 0; i < improvementsPerPlanet; ++i)
      planet->PlanetProgressData.Improvements.push_back(std::make_shared<ImprovementData>());
    for (int32_t c = 0; c < 80; ++c) {
      auto creature = std::make_shared<CreatureItem>(c % 24, c % 5, std::make_shared<MyVector3>());
      // Creature 41 of planet 3 gets 3041; ids stay distinct across planets while each has at most
      // 1000 creatures.
      creature->UniqueId = p * 1000 + c;
      creature->Position->x = 0.125f * c;
      creature->Position->y = -1.5f + 0.01f * c;
      planet->PlanetResourceData.Cretures.push_back(creature);
    }
  }
}
