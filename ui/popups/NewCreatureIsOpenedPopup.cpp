/*
 * Fills the window with a creature's picture and name, both chosen by the current planet's race,
 * then reports the creature to analytics.
 */
#include "ui/popups/NewCreatureIsOpenedPopup.h"

#include "board/CreaturesDB.h"
#include "core/AnalyticsReport.h"
#include "core/PlayerData.h"
#include "ui/Localizator.h"

void NewCreatureIsOpenedPopup::SetData(int value) {
  idCat = value;
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  // The id is already stored when this returns early, so GetIdCat can give an id outside the valid
  // range. The check must stay ahead of the GetCreatureInfo dereference below.
  if (!planet || !CreaturesDB::Current() || value < 0 || value >= CreaturesDB::GetCountCreaturesInUniverse()) return;
  const TypeRace race = planet->PlanetProgressData->ActualRace();
  if (creatureImage) creatureImage->sprite = CreaturesDB::GetSpriteOfCreature(value, race);
  if (creatureName)
    creatureName->set_text(Localizator::Translate(
        CreaturesDB::GetTranslationKeyOfNameCreature(*CreaturesDB::GetCreatureInfo(value), race)));
  AnalyticsReport::CatWasOpened(value);
}
