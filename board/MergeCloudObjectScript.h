/*
 * Declares a one-shot cloud effect that Show starts and two delayed calls drive; the finished
 * cloud is passed to a callback its owner sets.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class SkeletonAnimation;
}

// The puff where a merged creature appears: one explosion, then back to its pool.
class MergeCloudObjectScript : public engine::Component {
  ENGINE_COMPONENT(MergeCloudObjectScript, "MergeCloudObjectScript")

 public:
  static constexpr const char* Animation = "expl";
  static constexpr float RendererDelay = 0.01f;
  // Counted from Show, so with the 0.01 s delay the puff is visible for about 0.49 s.
  static constexpr float ShowSeconds = 0.5f;

  std::function<void(MergeCloudObjectScript*)> CloudShowedAction;
  engine::Handle<engine::SkeletonAnimation> skeletonAnimationOfDiamond;

  void Show(engine::Vector3 position, engine::Vector3 scale);
  void on_destroy() override;

 private:
  engine::Tween rendererOn;
  engine::Tween done;
};
