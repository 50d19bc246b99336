#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/story/NarrativeStep.h"

namespace engine {
class Canvas;
class CanvasScaler;
class GameObject;
class GraphicRaycaster;
class RectTransform;
class Text;
}  // namespace engine
class TutorialHand;

// The story character: it slides in from the bottom with a speech bubble and says one line of the story, once
// per player. A tap closes it only after the caller's delay.
class NarrativeTutorialController : public engine::Component {
  ENGINE_COMPONENT(NarrativeTutorialController, "Tutorial.NarrativeTutorialController")

 public:
  static constexpr float CharacterRise = 400;
  static constexpr float CharacterRiseTime = 0.8f;
  static constexpr float BubbleDelay = 0.8f;
  static constexpr float BubbleTime = 0.6f;
  static constexpr float RewardDelay = 1.2f;
  static constexpr float RewardFlight = 1.6f;

  // Published by the tutorial controller's Init; null before.
  static NarrativeTutorialController* Instance() { return instance.get(); }
  static void SetInstance(NarrativeTutorialController* controller) {
    instance = engine::Handle<NarrativeTutorialController>(controller);
  }

  // The overlay with its character, bubble and reward diamond, hidden; the hand's pictures hide while it shows.
  static NarrativeTutorialController* Build(TutorialHand* hand);

  void ShowStep(NarrativeStep step, std::function<void()> callback = {}, std::function<void()> finishCallback = {},
                float delay = 1.8f);
  // The flying diamond (1 diamond and 1 into the safe when it arrives), then the step.
  void ShowRewardStep(NarrativeStep step, std::function<void()> callback = {},
                      std::function<void()> finishCallback = {}, float delay = 1.8f);
  // A step that a lower layer told due, with its flying diamond or without.
  void ShowDueStep(NarrativeStep step, float delay, bool withReward);
  void OnClick();

  bool IsShowing() const;
  bool IsClosable() const { return shown; }
  std::string Message() const;
  engine::RectTransform* Character() const { return characterTransform.get(); }
  engine::RectTransform* Bubble() const { return bubbleTransform.get(); }

 private:
  // A step outside the saved array (a damaged save) counts as seen; said once in the log.
  bool HasSeen(NarrativeStep step);
  void SetHandPictures(bool visible);

  static inline engine::Handle<NarrativeTutorialController> instance;
  engine::Handle<engine::Canvas> tutorialCanvas;
  engine::Handle<engine::CanvasScaler> tutorialCanvasScaler;
  engine::Handle<engine::GraphicRaycaster> tutorialCanvasRaycaster;
  engine::Handle<engine::GameObject> tutorialContainer;
  engine::Handle<engine::RectTransform> characterTransform;
  engine::Handle<engine::RectTransform> bubbleTransform;
  engine::Handle<engine::Text> messageText;
  engine::Handle<engine::GameObject> diamondBackground;
  engine::Handle<engine::RectTransform> diamondTransform;
  engine::Handle<TutorialHand> hand;
  engine::Tween characterTween;
  engine::Tween bubbleTween;
  engine::Tween delayTween;
  bool shown = false;
  bool damagedSaveLogged = false;
};
