#pragma once

#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

// A scene load in flight. Progress stops at 0.9 while activation is held; the
// switch itself happens at the end of a frame.
class SceneLoadOperation final : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string scene) : scene_(std::move(scene)) {}

  bool is_done() const override { return done_; }
  float progress() const override { return progress_; }

  bool allow_scene_activation() const { return allow_; }
  void set_allow_scene_activation(bool allow) { allow_ = allow; }
  const std::string& scene_name() const { return scene_; }

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  bool allow_ = true;
  bool done_ = false;
};

}  // namespace engine
