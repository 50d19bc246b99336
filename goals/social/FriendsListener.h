#pragma once

#include "engine/core/Component.h"

// The social side of what the settings tell (GuiEvents): the Friends button opens the friends list. Made with the
// main scene; it listens from then until the scene goes.
class FriendsListener : public engine::Component {
  ENGINE_COMPONENT(FriendsListener, "FriendsListener")

 public:
  static FriendsListener* Build();

  void on_destroy() override;
};
