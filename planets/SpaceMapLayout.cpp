/*
 * Finds the map layout on the first call and returns the same object from then on, with a fallback
 * built from the planet count.
 */
#include "planets/SpaceMapLayout.h"

#include "core/planets/PlanetsDB.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

const SpaceMapLayout& SpaceMapLayout::Current() {
  // ProcessState: read once from the shipped data, like the planets database it follows.
  static const SpaceMapLayout layout = [] {
    if (auto loaded = engine::Resources::first<SpaceMapLayout>()) return *loaded;
    engine::Log::error("SpaceMapLayout: no space map layout asset; the planets stand in a column");
    SpaceMapLayout made;
    const int count = PlanetsDB::Current().GetNumberOfPlanets();
    // At the default height of 5800, planet 0 gets y = -2900 + 500 = -2400 and planet 1 gets
    // -2020.
    for (int id = 0; id < count; ++id)
      made.Anchors.push_back({0, -made.ContentSize.y / 2 + 500 + 380.f * static_cast<float>(id)});
    return made;
  }();
  return layout;
}
