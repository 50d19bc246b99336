#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

// Lays its panels over the area an ad banner leaves free. The game shows no banner, so that is the whole screen.
class PanelRelateToBannerController : public engine::Component {
  ENGINE_COMPONENT(PanelRelateToBannerController, "PanelRelateToBannerController")

 public:
  static constexpr float BannerHeight = 0;

  static PanelRelateToBannerController* Current();
  static void Reset();

  std::vector<engine::Handle<engine::RectTransform>> panels;

  void Refresh();
  // The area left to the panels, in screen pixels.
  engine::Rect GetNewSizePanel() const;

  void awake() override;
  void start() override;
  void on_destroy() override;
};
