#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

// Stretches a world's panels over the screen's safe area (the whole screen here), the last corrector made doing it.
class UICorrector : public engine::Component {
  ENGINE_COMPONENT(UICorrector, "GameEventSystem.UICorrector")

 public:
  std::vector<engine::Handle<engine::RectTransform>> panels;
  float anchorOffsetMaxY = 0.013f;

  static UICorrector* Current() { return current.get(); }
  // Nothing while no corrector exists.
  static void Refresh();
  static void CorrectPanelSize(engine::RectTransform& panel);
  static float GetBannerSize() { return 0; }
  static float CalculateBannerHeight() { return 0; }

  // The safe area in pixels: the whole screen.
  static engine::Rect GetSafeArea();
  void RefreshSizeOfPanelsArray();
  void SetNewValuesForPanel(engine::Rect area, engine::RectTransform& panel, float sizeBanner);

  void awake() override { current = engine::Handle<UICorrector>(this); }
  void start() override { Refresh(); }

 private:
  // ProcessState: a handle, empty once its object is gone.
  static inline engine::Handle<UICorrector> current;
};
