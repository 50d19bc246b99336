#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

// One world's card in the events calendar: the time until its season ends (running) or starts (to come).
class EventCalendarItem : public engine::Component {
  ENGINE_COMPONENT(EventCalendarItem, "GameEventSystem.EventCalendarItem")

 public:
  static constexpr engine::Vector2 ActiveSize{630, 354.3f};
  static constexpr engine::Vector2 InactiveSize{630, 221};
  // A card with no season to come sorts last.
  static constexpr double NoStart = 2147483647;

  TypeGameEvent typeEvent = TypeGameEvent::WorldOfRaptors;
  engine::Handle<engine::GameObject> activeState;
  engine::Handle<engine::GameObject> noActiveState;
  engine::Handle<engine::RectTransform> itemRect;
  engine::Handle<engine::Text> endTimerText;
  engine::Handle<engine::Text> startTimerText;

  // The card's join button.
  engine::Event<> JoinToEventEvent;

  void Init();
  // Cards after the first show their start in days only.
  void UpdateTimeText(int index);
  void JoinToEvent() { JoinToEventEvent.invoke(); }

  double TimeStartEvent() const { return timeStartEvent; }
  double TimeEndEvent() const { return timeEndEvent; }
  bool EventIsActive() const { return eventIsActive; }

  void on_destroy() override { JoinToEventEvent.clear(); }

 private:
  double timeStartEvent = 0;
  double timeEndEvent = 0;
  bool eventIsActive = false;
};
