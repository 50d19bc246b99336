/*
 * Fills a creature's card once, in the constructor, so the texts do not follow later changes to
 * the collection. Without progress data, a database entry or the creature in the collection, the
 * card gets question marks and no sprite.
 */
#include "planets/collection/MainGameWikiDetailData.h"

#include <memory>

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "kit/Localizator.h"
#include "planets/collection/MainGameWikiRewardData.h"

MainGameWikiDetailData::MainGameWikiDetailData(int idCreature, ::TypeRace typeRace)
    : CreatureIndex(idCreature), TypeRace(typeRace) {
  CreatureCollectionWrapper* collection =
      PlayerData::DataProgress ? &PlayerData::DataProgress->CreatureCollection() : nullptr;
  const std::shared_ptr<CreatureDBItem> creature = CreaturesDB::FindCreatureInfo(idCreature);
  if (collection && creature && collection->IsCreatureInCollection(idCreature, typeRace)) {
    name = Localizator::Translate(CreaturesDB::GetTranslationKeyOfNameCreature(*creature, typeRace));
    sprite = CreaturesDB::GetSpriteOfCreature(idCreature, typeRace);
    // A creature without race info keeps an empty size here, not the "?" of an unopened one.
    if (const auto skin = CreaturesDB::GetRaceInfoOfCreature(*creature, typeRace)) meters = skin->Meters;
    description = Localizator::Translate(CreaturesDB::GetTranslationKeyOfDescruptionCreature(*creature, typeRace));
  } else {
    name = Unknown;
    meters = UnknownSize;
    description = Unknown;
  }
  if (!collection) return;
  // The reward hangs on the item alone, so it is attached even if the branch above chose question
  // marks.
  if (auto item = collection->GetCollectionItem(idCreature, typeRace); item && item->HasReward)
    rewardData = std::make_shared<MainGameWikiRewardData>(TypeMoney::Diamond, 1, std::move(item));
}
