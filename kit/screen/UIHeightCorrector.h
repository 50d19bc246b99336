#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

// Anchors its listed panels to the usable area of the screen. The whole screen is usable here (no banner, no
// cut-out), so a fitted panel covers the screen.
class UIHeightCorrector : public engine::Component {
  ENGINE_COMPONENT(UIHeightCorrector, "GuiScripts.UIHeightCorrector")

 public:
  struct Area {
    float xMin = 0;
    float yMin = 0;
    float width = 0;
    float height = 0;
  };

  std::vector<engine::Handle<engine::RectTransform>> panels;
  float anchorOffsetMaxY = 0.013f;

  // The last one made.
  static UIHeightCorrector* Current() { return current.get(); }

  void awake() override { current = engine::Handle<UIHeightCorrector>(this); }
  void start() override { Refresh(); }

  static Area UsableArea();
  // Anchors the panel to the area of a W x H screen.
  void Fit(engine::RectTransform& panel, Area area, float screenWidth, float screenHeight);
  void RefreshSizeOfPanelsArray();
  static void Refresh();
  static void CorrectPanelSize(engine::RectTransform& panel);

 private:
  static inline engine::Handle<UIHeightCorrector> current;
};
