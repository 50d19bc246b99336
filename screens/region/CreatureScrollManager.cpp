/*
 * Fills the strip's cells from a region's creature rows, using the current race for the pictures.
 * Places up to the given one are shown as opened, and that one is also marked as current.
 */
#include "screens/region/CreatureScrollManager.h"

#include "board/CreaturesDB.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"

void CreatureScrollManager::SetNewCats(const std::vector<std::shared_ptr<CreatureDBItem>>& creatures,
                                       int idOpenedCatInRegion) {
  const TypeRace race = CurrentRace();
  for (std::size_t i = 0; i < items.size(); ++i) {
    CreatureScrollItem* item = items[i].get();
    if (!item) continue;
    const bool exists = i < creatures.size() && creatures[i];
    // Set in both directions, so a cell hidden for a short region comes back for a full one.
    item->game_object()->set_active(exists);
    if (!exists) continue;
    const int place = static_cast<int>(i);
    // Ids run through the regions in sixes: place 2 in region 1 is 2 + 6 * 1 = 8.
    const int id = place + CreaturesInRegion * creatures[i]->IdRegion;
    item->SetNewItem(CreaturesDB::GetSpriteOfCreature(id, race), place <= idOpenedCatInRegion,
                     place == idOpenedCatInRegion);
  }
}
