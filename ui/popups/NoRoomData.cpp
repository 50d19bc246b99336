/*
 * Picks the picture of the creature that found no room, in the current planet's race, or in Simple
 * when there is no planet. An unknown id returns before a sprite is looked up.
 */
#include "ui/popups/NoRoomData.h"

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"

NoRoomData::NoRoomData(int32_t idCreature) {
  if (!CreaturesDB::FindCreatureInfo(idCreature)) return;
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  const TypeRace race = planet ? planet->PlanetProgressData->ActualRace() : TypeRace::Simple;
  newSprite = CreaturesDB::GetSpriteOfCreature(idCreature, race);
  // A sprite without a width gets the full picture square, starting at 0, 0.
  if (newSprite && newSprite->rect.width <= 0)
    newSprite->rect = {0, 0, CreaturesDB::PicturePixels, CreaturesDB::PicturePixels};
}
