/*
 * Keeps the window, eases and durations for a popup animation and leaves the motion itself to
 * subclasses.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/IAnimationBehaviourPopup.h"

// Times and eases every popup animation behaviour shares.
class BaseAnimationBehaviourPopup : public engine::Component, public IAnimationBehaviourPopup {
 public:
  engine::Ease EasyShow = engine::Ease::Linear;
  engine::Ease EasyClose = engine::Ease::Linear;
  float AnimTimeAppear = 0.3f;
  float AnimTimeDisappear = 0.3f;
  engine::Handle<engine::RectTransform> Window;

  // The window is stored before Initializing runs, so a subclass can already read its starting
  // state there.
  void Initialize(engine::RectTransform* window) override {
    Window = engine::Handle<engine::RectTransform>(window);
    Initializing();
  }
  // Subclass setup; it runs on each Initialize call.
  virtual void Initializing() = 0;
};
