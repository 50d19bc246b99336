/*
 * Fills the new-region window and records in the planet's progress that the region was shown.
 * Without a current planet the name is still set, but nothing is recorded and the background
 * stays.
 */
#include "ui/popups/NewAgePopup.h"

#include <string>

#include "board/PlanetArt.h"
#include "core/PlayerData.h"
#include "ui/Localizator.h"

void NewAgePopup::SetAgeInfo(int value) {
  region = value;
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (planet) planet->PlanetProgressData->SetRegionStatusAsShowed(value);
  // Region 3 looks up the key "ageName_3".
  if (ageName) ageName->set_text(Localizator::Translate("ageName_" + std::to_string(value)));
  if (ageBackground && planet)
    if (auto picture = PlanetArt::RegionBackground(planet->GetIdPlanet(), value)) ageBackground->sprite = picture;
}
