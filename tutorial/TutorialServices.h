#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"

class BasePopup;

// What the lessons and hints ask of the layers above them: the mission popup and the event worlds. app/ plugs the
// answers in (app::ConnectGameLayers); nothing plugged in: no mission popup is open and no event world either.
struct TutorialServiceAnswers {
  // The open mission popup, or null.
  std::function<BasePopup*()> GetOpenMissionPopup;
  // The popup's event raised once a mission has started in it (its minigame runs); null when it has none.
  std::function<engine::Event<>*(BasePopup*)> MissionStartedEvent;
  std::function<bool()> AnyEventWorldOpen;
};

class TutorialServices {
 public:
  static void Set(TutorialServiceAnswers plugged) { answers = std::move(plugged); }
  static const TutorialServiceAnswers& Get() { return answers; }

  static BasePopup* GetOpenMissionPopup() {
    return answers.GetOpenMissionPopup ? answers.GetOpenMissionPopup() : nullptr;
  }
  static engine::Event<>* MissionStartedEvent(BasePopup* popup) {
    return popup && answers.MissionStartedEvent ? answers.MissionStartedEvent(popup) : nullptr;
  }
  static bool AnyEventWorldOpen() { return answers.AnyEventWorldOpen && answers.AnyEventWorldOpen(); }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline TutorialServiceAnswers answers;
};
