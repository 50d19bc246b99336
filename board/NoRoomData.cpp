/*
 * Looks up the picture of a creature once, at construction, and keeps it for GetNewSprite; an
 * unknown id leaves it empty.
 */
#include "board/NoRoomData.h"

#include "board/CreaturesDB.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"

NoRoomData::NoRoomData(int32_t idCreature) {
  if (!CreaturesDB::FindCreatureInfo(idCreature)) return;
  const TypeRace race = CurrentRace();
  newSprite = CreaturesDB::GetSpriteOfCreature(idCreature, race);
  // A sprite without a width gets the standard picture square, so that its size is usable.
  if (newSprite && newSprite->rect.width <= 0)
    newSprite->rect = {0, 0, CreaturesDB::PicturePixels, CreaturesDB::PicturePixels};
}
