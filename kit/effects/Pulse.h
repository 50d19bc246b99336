#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Grows its object to koefEndScale times startScale and back, for ever.
class Pulse : public engine::Component {
  ENGINE_COMPONENT(Pulse, "GuiScripts.Pulse")

 public:
  engine::Vector3 startScale{1, 1, 1};
  float koefEndScale = 1.2f;
  float koefSpeed = 1;

  void start() override;
  void on_destroy() override;
};
