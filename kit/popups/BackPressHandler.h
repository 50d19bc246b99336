#pragma once

#include <functional>
#include <utility>
#include <vector>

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

  // A panel that is not a popup, open above the screen: while no popup is open, the back key closes the newest
  // such panel instead of reaching the subscribers. Removed with RemoveCloser when it closes.
  static void AddCloser(const void* owner, std::function<void()> close);
  // A page or panel opened inside the popup `host`: the back key meant for that popup closes it first.
  static void AddCloserInside(const void* host, const void* owner, std::function<void()> close);
  static void RemoveCloser(const void* owner);
  // Every panel inside `host`, which goes.
  static void RemoveClosersInside(const void* host);
  // The newest panel opened inside `host` closed; false when none is open there.
  static bool CloseInside(const void* host);

  // Makes the kept handler object once; the engine runs it when the app starts.
  static void Init();
  static BackPressHandler* Current() { return current.get(); }

  void fixed_update() override;

 private:
  static inline engine::Handle<BackPressHandler> current;
  struct Closer {
    // Null for a panel over the screen.
    const void* host;
    const void* owner;
    std::function<void()> close;
  };
  static inline std::vector<Closer> closers;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("BackPressHandler", [] {
    BackPressEvent.clear();
    closers.clear();
  });
};
