#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// A developer overlay: whether the new interstitial model is on, and the pacing's countdown, every frame.
class TestIntertitialLogic : public engine::Component {
  ENGINE_COMPONENT(TestIntertitialLogic, "TestIntertitialLogic")

 public:
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Text> textTimer;

  void start() override;
  void update() override;
};
