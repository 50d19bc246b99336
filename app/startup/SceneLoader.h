#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Loads a scene shortly after it starts, with the stored music volume brought to its one "on" level first.
class SceneLoader : public engine::Component {
  ENGINE_COMPONENT(SceneLoader, "SceneLoader")

 public:
  static constexpr float MusicOnVolume = 0.3f;
  static constexpr double StartDelay = 0.2;

  explicit SceneLoader(std::string scene) : scene(std::move(scene)) {}

  std::string scene;

  void start() override;

 private:
  engine::Routine StartLoading();
};
