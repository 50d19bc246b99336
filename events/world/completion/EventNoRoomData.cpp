/*
 * Fetches the skin of the given creature level for the no-room popup; without art the sprite stays
 * empty.
 */
#include "events/world/completion/EventNoRoomData.h"

#include "events/assets/EventAssetsDB.h"

EventNoRoomData::EventNoRoomData(int indexCreature) {
  if (auto art = EventAssetsDB::Current()) newSprite = art->GetCreatureSkin(indexCreature);
}
