#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The main scene's interface controller. For now only its back handler: with no
// popup open, the back key asks before quitting. Windows and tabs come later.
class GuiController : public engine::Component {
  ENGINE_COMPONENT(GuiController, "GuiScripts.GuiController")

 public:
  static GuiController* Instance() { return instance.get(); }

  void awake() override;
  void on_destroy() override;

 private:
  void BackPressHandler();

  static inline engine::Handle<GuiController> instance;
};
