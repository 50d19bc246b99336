#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

// Keeps a rectangle as large as another, checked five times a second; changes below one unit are ignored.
class RectTransformSynchroniser : public engine::Component {
  ENGINE_COMPONENT(RectTransformSynchroniser, "GuiScripts.RectTransformSynchroniser")

 public:
  static constexpr double CheckInterval = 0.2;

  engine::Handle<engine::RectTransform> example;
  engine::Handle<engine::RectTransform> currentTransform;

  void start() override;
  void on_destroy() override { stop_all_routines(); }
  // One check, as the routine makes it.
  void Check();

 private:
  engine::Vector2 lastRect{0, 0};
};
