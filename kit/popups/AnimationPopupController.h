/*
 * Declares the controller that a popup asks to animate its window and call back at the end. One
 * sequence member serves both directions, so opening and closing cannot run side by side.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "kit/popups/BaseAnimationBehaviourPopup.h"
#include "kit/popups/IAnimationPopupController.h"

// Joins the popup's animation behaviours into one sequence per open or close.
class AnimationPopupController : public engine::Component, public IAnimationPopupController {
  ENGINE_COMPONENT(AnimationPopupController, "GuiScripts.Popups.AnimationPopupController")

 public:
  // Call once per popup: a second call would add the same behaviours to the list again.
  void Initialize(engine::RectTransform* window) override;
  void Show(std::function<void()> callback) override;
  void Close(std::function<void()> callback) override;
  // Stops the running animation without its callbacks.
  void Dispose();

  const engine::Sequence& CurrentSequence() const { return sequence; }
  std::vector<BaseAnimationBehaviourPopup*> Behaviours() const;

  // Stops the sequence so that it does not outlive the popup's object.
  void on_destroy() override { Dispose(); }

 private:
  void Play(bool opening, std::function<void()> callback);

  // Handles, not owning pointers: the game object owns the behaviours.
  std::vector<engine::Handle<BaseAnimationBehaviourPopup>> animationBehaviors;
  engine::Sequence sequence;
};
