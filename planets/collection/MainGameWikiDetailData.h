#pragma once

#include "core/data/TypeRace.h"
#include "planets/collection/WikiDetailData.h"

// The card of a main-game creature in a race: its picture, name, size and description once the player has
// opened it in that race, question marks before.
class MainGameWikiDetailData : public WikiDetailData {
 public:
  static constexpr const char* Unknown = "???";
  static constexpr const char* UnknownSize = "?";

  MainGameWikiDetailData(int idCreature, ::TypeRace typeRace);

  int CreatureIndex;
  ::TypeRace TypeRace;
};
