#include "ui/popups/NoRoomData.h"

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"

NoRoomData::NoRoomData(int32_t idCreature) {
  CreaturesDB* db = CreaturesDB::Current();
  if (!db || idCreature < 0 || static_cast<std::size_t>(idCreature) >= db->Creatures.size() ||
      !db->Creatures[static_cast<std::size_t>(idCreature)])
    return;
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  const TypeRace race = planet ? planet->PlanetProgressData->ActualRace() : TypeRace::Simple;
  newSprite = CreaturesDB::GetSpriteOfCreature(idCreature, race);
  if (newSprite && newSprite->rect.width <= 0)
    newSprite->rect = {0, 0, CreaturesDB::PicturePixels, CreaturesDB::PicturePixels};
}
