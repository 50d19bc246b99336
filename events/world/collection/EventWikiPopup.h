#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"
#include "events/world/collection/EventWikiCreature.h"
#include "kit/popups/PlainPopup.h"

// An event world's creature collection: a cell per level, those discovered in any season shown, and "n/8".
class EventWikiPopup : public PlainPopup {
  ENGINE_COMPONENT(EventWikiPopup, "GameEventSystem.GameEvents.EventWikiPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventWikiPopup";
  static void RegisterTemplate();
  // Opens the world's collection; null without a popup system.
  static EventWikiPopup* Open(TypeGameEvent type);

  std::vector<engine::Handle<EventWikiCreature>> creatures;
  engine::Handle<engine::Text> openedText;

  // Fills the cells from the world's collection list and the current art.
  void SetData(TypeGameEvent type);
  int GetDiscovered() const { return discovered; }

 private:
  int discovered = 0;
};
