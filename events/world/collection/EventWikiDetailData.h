#pragma once

#include <string>

#include "events/assets/EventCreatureDBItem.h"
#include "planets/collection/WikiDetailData.h"

struct WorldTraits;

// The creature card of an event world's collection: the level's texts and picture once discovered, question marks
// before.
class EventWikiDetailData : public WikiDetailData {
 public:
  static constexpr const char* Unknown = "???";
  static constexpr const char* UnknownSize = "?";

  EventWikiDetailData(const WorldTraits& traits, int id, const EventCreatureDBItem& creatureDBItem, bool isOpened);
};
