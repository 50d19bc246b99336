#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

class AnimationPopupController;

// Base of every popup. Made only by the popup controller from its template;
// callers fill it and subscribe to its events before it shows.
class BasePopup : public engine::Component {
 public:
  engine::Event<> YesEvent;
  engine::Event<> NoEvent;
  // Once, when the open animation has ended; cleared afterwards.
  engine::Event<> OpenedEvent;
  // Once, when the close animation has ended; cleared afterwards.
  engine::Event<BasePopup*> ClosedEvent;

  // The window panel the animations move and scale; set by the template.
  engine::Handle<engine::RectTransform> windowRectTransform;

  // Where the controller makes copies of this template from; empty for a
  // template registered as a live object (copied as it stands).
  std::string templatePath;

  void Initialize();
  bool IsAvailableForBackPressing() const { return AvailabilityForBackPressing; }
  AnimationPopupController* GetAnimationController() const;

  virtual void Dispose();
  virtual void Show();
  virtual void Close();
  virtual void OnOpenWindowComplete();
  virtual void OnCloseWindowComplete();
  virtual void PressYes();
  virtual void PressNo();

  void on_destroy() override;

 protected:
  // For a popup that must not be walked away from for a while (a restore running, a refund shown).
  void SetBackPressing(bool available) { AvailabilityForBackPressing = available; }
  virtual void Initializing() = 0;
  virtual void OnPressYes() = 0;
  virtual void OnPressNo() = 0;
  // Runs twice for a popup closed through the controller: it must bear that.
  virtual void Disposing() = 0;

 private:
  void ClearEvents();

  engine::Handle<AnimationPopupController> animationController;
  bool AvailabilityForBackPressing = false;
};
