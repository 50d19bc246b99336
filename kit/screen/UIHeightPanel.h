#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

// A panel that has the corrector fit it to the usable screen each time it shows.
class UIHeightPanel : public engine::Component {
  ENGINE_COMPONENT(UIHeightPanel, "GuiScripts.UIHeightPanel")

 public:
  engine::Handle<engine::RectTransform> rect;

  void on_enable() override;
};
