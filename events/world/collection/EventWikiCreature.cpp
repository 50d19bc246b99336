/*
 * Runs one cell of the collection: it keeps the level's record, swaps picture and question mark,
 * and turns a tap into a detail card. The level and world must be set before a tap, because Press
 * looks up the world's traits and builds the card from them.
 */
#include "events/world/collection/EventWikiCreature.h"

#include "events/assets/EventAssetsDB.h"
#include "events/framework/WorldRows.h"
#include "events/world/collection/EventWikiDetailData.h"
#include "kit/popups/PopupSystem.h"
#include "planets/collection/WikiDetailPopup.h"

void EventWikiCreature::SetCreatureData(const EventCreatureDBItem& item) {
  // Stored before the art check, so the card still gets the record when no picture can be set.
  data = item;
  std::shared_ptr<EventAssetsDB> art = EventAssetsDB::Current();
  if (!creature || !art) return;
  auto found = art->sprites.find(item.Skin);
  if (found != art->sprites.end()) creature->sprite = found->second;
}

void EventWikiCreature::SetActive(bool value) {
  WikiItem::SetActive(value);
  if (creature) creature->game_object()->set_active(value);
  if (question) question->set_active(!value);
}

void EventWikiCreature::Press() {
  const WorldTraits* traits = WorldRows::Of(typeGameEvent);
  IPopupController* popups = PopupSystem::Instance();
  if (!traits || !popups) return;
  // The question mark's visibility is the discovered flag; a cell without one counts as
  // discovered.
  const bool discovered = !(question && question->active_self());
  const EventWikiDetailData card(*traits, GetId(), data, discovered);
  WikiDetailPopup::RegisterTemplate();
  if (auto* popup = popups->OpenPopup<WikiDetailPopup>()) popup->SetWikiDetailData(card);
}
