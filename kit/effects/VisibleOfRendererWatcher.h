#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Tells when its object's renderer comes into the view of a camera and when it leaves every view.
class VisibleOfRendererWatcher : public engine::Component {
  ENGINE_COMPONENT(VisibleOfRendererWatcher, "GuiScripts.VisibleOfRendererWatcher")

 public:
  engine::Event<bool> VisibleChangedEvent;
  bool isVisible = false;

  void late_update() override;
  void on_destroy() override { VisibleChangedEvent.clear(); }
};
