#pragma once

#include "engine/core/Component.h"

// The init scene: starts the services that live across scenes, then loads "Loading".
class InitSceneScript : public engine::Component {
  ENGINE_COMPONENT(InitSceneScript, "InitSceneScript")

 public:
  static constexpr float StartDelay = 0.2f;

  void awake() override;
  void start() override;

 private:
  engine::Routine StartLoading();
};
