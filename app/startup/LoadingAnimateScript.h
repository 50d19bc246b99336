#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

// The loading screen's row of images that light up one after another, for as long as it is shown.
class LoadingAnimateScript : public engine::Component {
  ENGINE_COMPONENT(LoadingAnimateScript, "LoadingAnimateScript")

 public:
  std::vector<engine::Handle<engine::ui::Image>> images;
  float speed = 1.5f;
  engine::Color clearColor{1, 1, 1, 0};
  engine::Color whiteColor{1, 1, 1, 1};

  void on_enable() override;
  void on_disable() override;

 private:
  engine::Routine Loading();
};
