/*
 * Tries the race's own key first and the Simple key second; if both are unknown, the caller gets
 * the Simple key as text.
 */
#include "kit/widgets/RegionName.h"

#include "core/planets/PlanetsDB.h"
#include "kit/Localizator.h"

std::string RegionName::Translate(int idRegion, TypeRace race) {
  const std::string key = PlanetsDB::GetRegionNameKey(idRegion, race);
  std::string text = Localizator::Translate(key);
  // An unknown key comes back as itself.
  if (text == key && race != TypeRace::Simple)
    text = Localizator::Translate(PlanetsDB::GetRegionNameKey(idRegion, TypeRace::Simple));
  return text;
}
