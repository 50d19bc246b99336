#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/RawImage.h"

// A still, blurred picture of the game behind a window: the main camera draws once off-screen at a quarter of
// the screen's size, two blur passes (across, then down) soften it, and the raw image fades it in.
class StaticBlur : public engine::Component {
  ENGINE_COMPONENT(StaticBlur, "GuiScripts.StaticBlur")

 public:
  static constexpr float FadeTime = 0.8f;
  // Pixels on each side of the blur kernel, at the quarter size.
  static constexpr int Radius = 3;

  // The last one made.
  static StaticBlur* Instance() { return instance.get(); }

  void awake() override;
  void start() override;
  void late_update() override;

  // Takes the picture at the end of this frame and fades it in on target.
  void Blur(engine::RawImage* target);
  void Unblur();

  // One pass of the blur: 0 across, 1 down.
  static engine::Image BlurPass(const engine::Image& source, int pass, int radius = Radius);

  int Width() const { return width; }
  int Height() const { return height; }

 private:
  engine::Handle<engine::Camera> camera;
  engine::Handle<engine::RawImage> image;
  int width = 0;
  int height = 0;
  bool requested = false;

  static inline engine::Handle<StaticBlur> instance;
};
