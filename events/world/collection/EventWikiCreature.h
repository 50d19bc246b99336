#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "events/assets/EventCreatureDBItem.h"
#include "events/traits/TypeGameEvent.h"
#include "planets/collection/WikiItem.h"

// One level's cell of an event world's collection: the creature once discovered, a question mark before; a tap
// opens its card.
class EventWikiCreature : public WikiItem {
  ENGINE_COMPONENT(EventWikiCreature, "GameEventSystem.GameEvents.EventWikiCreature")

 public:
  engine::Handle<engine::ui::Image> creature;
  engine::Handle<engine::GameObject> question;
  int creatureId = 0;
  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;

  void SetCreatureData(const EventCreatureDBItem& item);
  void SetActive(bool value) override;
  int GetId() const override { return creatureId; }
  // The cell's tap: the creature's card.
  void Press();

 private:
  EventCreatureDBItem data;
};
