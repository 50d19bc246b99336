/*
 * Builds one tween sequence per opening or closing from the behaviours found on the popup's
 * object. Initialize gathers them and must run before Show or Close. Both go through Play, which
 * drops a running sequence before it starts the next.
 */
#include "kit/popups/AnimationPopupController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "kit/popups/StandartAnimationBehaviourPopup.h"

void AnimationPopupController::Initialize(engine::RectTransform* window) {
  bool fades = false;
  for (auto* behaviour : game_object()->get_components<BaseAnimationBehaviourPopup>()) {
    animationBehaviors.emplace_back(behaviour);
    // Remembers whether a fade is already there, so that a second one is not added below.
    fades = fades || dynamic_cast<StandartAnimationBehaviourPopup*>(behaviour) != nullptr;
  }
  for (auto& behaviour : animationBehaviors) behaviour->Initialize(window);
  // Every popup fades; fall and growth only move the window on top of it.
  if (!fades) {
    auto* fade = game_object()->add_component<StandartAnimationBehaviourPopup>();
    animationBehaviors.emplace_back(fade);
    // The loop above has already run, so the added fade needs its own Initialize.
    fade->Initialize(window);
  }
}

std::vector<BaseAnimationBehaviourPopup*> AnimationPopupController::Behaviours() const {
  std::vector<BaseAnimationBehaviourPopup*> out;
  for (auto& behaviour : animationBehaviors)
    if (behaviour) out.push_back(behaviour.get());
  return out;
}

void AnimationPopupController::Show(std::function<void()> callback) { Play(true, std::move(callback)); }

void AnimationPopupController::Close(std::function<void()> callback) { Play(false, std::move(callback)); }

void AnimationPopupController::Play(bool opening, std::function<void()> callback) {
  // A new animation replaces the running one; the old callback must not run.
  if (sequence.is_active()) sequence.kill();
  sequence = engine::tweens::sequence();
  if (opening) sequence.late_update(false);
  for (auto& behaviour : animationBehaviors) {
    // A behaviour may have been destroyed since Initialize; its handle is then empty.
    if (!behaviour) continue;
    if (opening)
      behaviour->Show(sequence);
    else
      behaviour->Close(sequence);
  }
  // Appended last, so the callback runs after the behaviours' animations; an empty callback is
  // allowed.
  sequence.append_callback([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void AnimationPopupController::Dispose() {
  if (sequence.is_active()) sequence.kill();
  // An empty sequence replaces the killed one, so nothing holds on to the old callback through
  // this member.
  sequence = engine::Sequence();
}
