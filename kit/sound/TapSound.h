#pragma once

#include "engine/core/Component.h"

// Put on a button: each click plays the tap sound.
class TapSound : public engine::Component {
  ENGINE_COMPONENT(TapSound, "TapSound")

 public:
  void awake() override;
};
