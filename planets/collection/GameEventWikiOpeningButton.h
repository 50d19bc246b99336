#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

// On a collection cell that leads to an event world's own encyclopedia: its template actions, then that world's
// collection (only the WorldOfRaptors has one to open). The event layer plugs the opening in.
class GameEventWikiOpeningButton : public engine::Component {
  ENGINE_COMPONENT(GameEventWikiOpeningButton, "GuiScripts.GameEventWikiOpeningButton")

 public:
  // The event world's type, as the event layer numbers them.
  int gameEvent = 0;
  std::vector<std::function<void()>> firstActions;

  void PressOnButton();

  // Opens an event world's collection; unplugged, nothing more happens after the actions.
  static void SetOpenEventWiki(std::function<void(int gameEvent)> open) { openEventWiki = std::move(open); }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<void(int)> openEventWiki;
};
