#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "events/traits/TypeGameEvent.h"

// The base of every world's controller: the registry starts it once and forgets it when it is destroyed.
class EventController : public engine::Component {
  ENGINE_COMPONENT(EventController, "EventController")

 public:
  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;
  engine::Event<TypeGameEvent> OnDestroyEvent;

  // Overrides call the base first, so the registry forgets the controller.
  void on_destroy() override { OnDestroyEvent.invoke(typeGameEvent); }
  virtual void StartEvent() = 0;
  virtual void EndEvent() = 0;
  virtual void Refresh() = 0;
  void OpenGeneralLeaderboard() {}
};
