#pragma once

#include <functional>

namespace engine {
class RectTransform;
}

// Plays a popup's open and close animations and calls back when they end.
class IAnimationPopupController {
 public:
  virtual ~IAnimationPopupController() = default;
  virtual void Initialize(engine::RectTransform* window) = 0;
  virtual void Show(std::function<void()> callback) = 0;
  virtual void Close(std::function<void()> callback) = 0;
};
