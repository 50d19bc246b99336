#pragma once

namespace engine {
class RectTransform;
class Sequence;
}  // namespace engine

// One part of a popup's animation; it joins its tweens to the sequence it is given.
class IAnimationBehaviourPopup {
 public:
  virtual ~IAnimationBehaviourPopup() = default;
  virtual void Initialize(engine::RectTransform* window) = 0;
  virtual void Show(engine::Sequence& sequence) = 0;
  virtual void Close(engine::Sequence& sequence) = 0;
};
