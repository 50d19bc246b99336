#pragma once

#include "engine/core/Component.h"

// Gives back what a cloud restore left out, once the main scene is up. The board's game controller takes this over
// when it comes (it starts the game from the refund's continuation); until then the game needs no waiting.
class RefundStarter : public engine::Component {
  ENGINE_COMPONENT(RefundStarter, "RefundStarter")

 public:
  void start() override;
};
