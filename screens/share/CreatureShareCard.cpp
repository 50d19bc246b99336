/*
 * Looks up a creature's sprite and translated name for the current planet's race and hands both to
 * ShareManager.
 */
#include "screens/share/CreatureShareCard.h"

#include "board/CreaturesDB.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "kit/Localizator.h"
#include "kit/share/ShareManager.h"

void CreatureShareCard::Create(int idCreature) {
  PlanetItemWrapper* planet = CurrentPlanet();
  // With no creature database loaded the info is null as well, so that case ends in the same
  // logged error as an unknown id.
  const auto info = CreaturesDB::Current() ? CreaturesDB::FindCreatureInfo(idCreature) : nullptr;
  if (!planet || !info) {
    engine::Log::errorf("SHARE: no card of creature {}: no such creature or no current planet", idCreature);
    return;
  }
  const TypeRace race = planet->PlanetProgressData->ActualRace();
  ShareManager::CreateCardOfCreature(CreaturesDB::GetSpriteOfCreature(idCreature, race),
                                     Localizator::Translate(CreaturesDB::GetTranslationKeyOfNameCreature(*info, race)));
}
