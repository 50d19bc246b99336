/*
 * Carries a popup from creation through opening and closing. Initialize leaves it hidden, Show
 * activates it and starts the animation, and Close plays the way back and hides it at the end. The
 * back key is accepted between the end of opening and the start of closing.
 */
#include "kit/popups/BasePopup.h"

#include "engine/core/GameObject.h"
#include "kit/popups/AnimationPopupController.h"
#include "kit/popups/BackPressHandler.h"

AnimationPopupController* BasePopup::GetAnimationController() const { return animationController.get(); }

void BasePopup::Initialize() {
  AvailabilityForBackPressing = false;
  // Hidden before the subclass sets itself up; Show relies on this, since it ignores an object
  // that is already active.
  game_object()->set_active(false);
  Initializing();
  auto* controller = game_object()->add_component<AnimationPopupController>();
  animationController = engine::Handle<AnimationPopupController>(controller);
  controller->Initialize(windowRectTransform.get());
}

void BasePopup::Show() {
  if (game_object()->active_self()) return;
  game_object()->set_active(true);
  if (!animationController) return;
  // The animation may outlast the popup, so the callback holds a handle and checks it.
  engine::Handle<BasePopup> self(this);
  animationController->Show([self] {
    if (self) self->OnOpenWindowComplete();
  });
}

void BasePopup::OnOpenWindowComplete() {
  OpenedEvent.invoke();
  AvailabilityForBackPressing = true;
  OpenedEvent.clear();
}

void BasePopup::PressYes() {
  // The subclass acts first, then the subscribers, and closing starts last.
  OnPressYes();
  YesEvent.invoke();
  Close();
}

void BasePopup::PressNo() {
  OnPressNo();
  NoEvent.invoke();
  Close();
}

void BasePopup::Close() {
  // Not shown yet: nothing to close, and it still shows later.
  if (!game_object()->active_self()) return;
  AvailabilityForBackPressing = false;
  if (!animationController) return;
  engine::Handle<BasePopup> self(this);
  // Closing during the opening replaces that animation, so OnOpenWindowComplete does not run. A
  // second Close restarts the animation, and the replaced callback is dropped.
  animationController->Close([self] {
    if (self) self->OnCloseWindowComplete();
  });
}

void BasePopup::OnCloseWindowComplete() {
  ClosedEvent.invoke(this);
  ClosedEvent.clear();
  // The close handler may already have destroyed the object (deferred to the frame's end).
  game_object()->set_active(false);
}

void BasePopup::Dispose() {
  ClearEvents();
  Disposing();
}

void BasePopup::on_destroy() {
  // Panels inside this popup are registered under its address, which must not stay in the list
  // after it is gone.
  BackPressHandler::RemoveClosersInside(this);
  ClearEvents();
  Disposing();
}

void BasePopup::ClearEvents() {
  YesEvent.clear();
  NoEvent.clear();
  OpenedEvent.clear();
  ClosedEvent.clear();
}
