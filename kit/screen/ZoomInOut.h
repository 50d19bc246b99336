#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

// Two-finger zoom of a scrolled canvas: spreading the fingers enlarges it, pinching shrinks it, within
// [0.4, 1.3]; the scroll view rests while two fingers are down. With no popup open only. On the desktop the
// mouse wheel over the canvas stands for the pinch: one step away from the player spreads by WheelPixels.
class ZoomInOut : public engine::Component {
  ENGINE_COMPONENT(ZoomInOut, "GuiScripts.ZoomInOut")

 public:
  static constexpr float MinScale = 0.4f;
  static constexpr float MaxScale = 1.3f;
  static constexpr float WheelPixels = 100;

  // The zoomed object (its x and y scale).
  engine::Handle<engine::Transform> canvas;
  float zoomSpeed = 0.001f;
  engine::Handle<engine::ScrollRect> Scroll;

  void start() override;
  void update() override;

  // The scale after the fingers went from d0 to d1 apart (pixels).
  static float Zoomed(float scale, float d0, float d1, float zoomSpeed);

 private:
  void Apply(float d0, float d1);
  bool PopupOpen() const;
  bool PointerOverCanvas() const;
};
