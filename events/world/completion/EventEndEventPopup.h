#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/traits/TypeGameEvent.h"
#include "kit/popups/BasePopup.h"
#include "kit/share/ShareCardPart.h"

struct WorldTraits;

// A world's evolution completed: the congratulation, the first completion's 10 diamonds, and a share of the
// world's picture that pays the share reward once.
class EventEndEventPopup : public BasePopup {
  ENGINE_COMPONENT(EventEndEventPopup, "GameEventSystem.GameEvents.Scripts.Popup.EventEndEventPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/EventEndEventPopup";
  // Where the message goes when the reward row is not shown: the row's place.
  static constexpr float MessageWithoutRewardY = -59;

  static void RegisterTemplate();
  // Opens it through the popup system and fills it; null when it cannot be opened.
  static EventEndEventPopup* Open(int amountOfRestarts, TypeGameEvent gameEvent);

  engine::Handle<engine::GameObject> diamondRewardObject;
  engine::Handle<engine::RectTransform> messageTextTransform;
  // The world's picture on the congratulation part.
  engine::Handle<engine::ui::Image> worldImage;
  // The two parts, their fades, the share button, the previews and OK.
  ShareCardPart share;

  void SetData(int amountOfRestarts, TypeGameEvent gameEvent);
  void ChangePartOfWindow(float value) { share.ChangePartOfWindow(value); }
  float GetPartOfWindow() const { return share.GetPartOfWindow(); }
  void PressShare() { share.PressShare(); }
  void PressCloseShareWindow() { share.PressCloseShareWindow(); }
  void PressConfirmShare();
  TypeGameEvent GetGameEvent() const { return gameEvent; }

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override { share.StopFade(); }

 private:
  TypeGameEvent gameEvent = TypeGameEvent::WorldOfRaptors;
  const WorldTraits* traits = nullptr;
};
