#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/Image.h"

// An image that fades between two alphas for as long as it is shown.
class ImageAlphaChanging : public engine::Component {
  ENGINE_COMPONENT(ImageAlphaChanging, "GuiScripts.ImageAlphaChanging")

 public:
  float fromAlpha = 0;
  float toAlpha = 1;
  float time = 1;
  engine::Ease easy = engine::Ease::Linear;
  engine::LoopType loopType = engine::LoopType::Yoyo;

  void on_enable() override;
  void on_disable() override;

 private:
  engine::Handle<engine::ui::Image> image;
};
