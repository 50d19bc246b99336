#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// A tab that slides in from the side of the screen and out again.
class TabButtonSpript : public engine::Component {
  ENGINE_COMPONENT(TabButtonSpript, "GuiScripts.TabButtonSpript")

 public:
  // Once, when a show or a hide slide has ended; cleared afterwards.
  engine::Event<> TabOpenedEvent;
  engine::Event<> TabHiddenEvent;

  float showedXPosition = 0;
  float hiddenXPosition = 0;
  float animationTime = 0.3f;

  // Takes the rect and the fader of its object, puts the tab at its hidden place and turns its input off.
  void Init();
  void ShowButton();
  void HideButton();
  // Stops a running slide without completing it, so its event does not fire.
  void Reset();
  void HardSetXPosition(float x);
  // At x at once, shown (taking touches) or hidden, without a slide.
  void HardSetState(float x, bool isShown);
  bool IsShown() const { return shown; }

  void on_destroy() override;

 private:
  void Slide(float x, bool show);
  void SetInput(bool on);

  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Tween animationTween;
  bool shown = false;
};
