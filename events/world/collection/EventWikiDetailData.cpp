/*
 * Composes a creature card's name, description, picture and size, or masks the texts while the
 * creature is undiscovered.
 */
#include "events/world/collection/EventWikiDetailData.h"

#include <fmt/format.h>

#include "events/assets/EventAssetsDB.h"
#include "events/traits/WorldTraits.h"
#include "kit/Localizator.h"

EventWikiDetailData::EventWikiDetailData(const WorldTraits& traits, int id, const EventCreatureDBItem& creatureDBItem,
                                         bool isOpened) {
  // Leaving here also skips the picture, so an undiscovered card gets no sprite from this
  // constructor.
  if (!isOpened) {
    SetName(Unknown);
    SetDescription(Unknown);
    SetMeters(UnknownSize);
    return;
  }
  // The level number is appended to the world's prefix: level 3 looks up the prefix followed by
  // "3".
  SetName(Localizator::Translate(std::string(traits.CreatureNamePrefix) + std::to_string(id)));
  SetDescription(Localizator::Translate(std::string(traits.CreatureDescriptionPrefix) + std::to_string(id)));
  if (std::shared_ptr<EventAssetsDB> art = EventAssetsDB::Current()) {
    // An unknown skin sets no sprite, while the texts still appear.
    auto found = art->sprites.find(creatureDBItem.Skin);
    if (found != art->sprites.end()) SetSprite(found->second);
  }
  // The float's shortest text: 1.2 becomes "12m", 0.75 "7.5m".
  SetMeters(fmt::format("{}m", creatureDBItem.Scale * 10.0f));
}
