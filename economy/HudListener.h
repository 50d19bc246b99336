#pragma once

#include "engine/core/Component.h"

// The economy's side of what the HUD tells (GuiEvents): the bottom menu's creature store and boosters, the top
// bar's store counters and the settings' restore of purchases. Made with the main scene; it listens from then
// until the scene goes.
class HudListener : public engine::Component {
  ENGINE_COMPONENT(HudListener, "HudListener")

 public:
  static HudListener* Build();

 private:
  void Listen();
};
