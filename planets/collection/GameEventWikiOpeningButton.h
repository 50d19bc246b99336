#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

// On a collection cell that leads to an event world's own encyclopedia: its template actions, then that world's
// collection (only the WorldOfRaptors has one to open), opened by the event layer as it hears
// SpaceMapEvents::EventWikiTappedEvent.
class GameEventWikiOpeningButton : public engine::Component {
  ENGINE_COMPONENT(GameEventWikiOpeningButton, "GuiScripts.GameEventWikiOpeningButton")

 public:
  // The event world's type, as the event layer numbers them.
  int gameEvent = 0;
  std::vector<std::function<void()>> firstActions;

  void PressOnButton();
};
