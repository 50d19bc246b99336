#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "kit/effects/DiamondShineScript.h"

// The highlight that sweeps over the diamond counter, pausing between sweeps, with a shine at each end.
class DiamondPanelGlare : public engine::Component {
  ENGINE_COMPONENT(DiamondPanelGlare, "GuiScripts.DiamondPanelGlare")

 public:
  engine::Vector2 fromPosition{0, 0};
  engine::Vector2 toPosition{0, 0};
  float timeMove = 1;
  float timePause = 3;
  engine::Handle<DiamondShineScript> diamondShine;

  void start() override;
  void on_destroy() override { StopGlaring(); }

  // Nothing while a sweep is pending.
  void StartGlaring();
  void StopGlaring();
  bool IsGlaring() const { return glaringTween.is_active(); }

 private:
  engine::Tween glaringTween;
};
