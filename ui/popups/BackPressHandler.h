#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"

// Turns the back key (Escape) into one process-wide event, read once per fixed step.
class BackPressHandler : public engine::Component {
  ENGINE_COMPONENT(BackPressHandler, "GuiScripts.BackPressHandler")

 public:
  // Raised for each accepted press; subscribers run in the order they subscribed.
  static inline engine::Event<> BackPressEvent;

  // Makes the kept handler object once; the engine runs it when the app starts.
  static void Init();
  static BackPressHandler* Current() { return current.get(); }

  void fixed_update() override;

 private:
  static inline engine::Handle<BackPressHandler> current;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("BackPressHandler", [] { BackPressEvent.clear(); });
};
