#pragma once

#include "economy/sinks/FlyingVideoChest.h"
#include "events/traits/TypeGameEvent.h"

// The reward chest that flies slowly over an event world's board after an egg purchase leaves the player short;
// a tap (or the start of a drag) opens its offer. At most two flights a run, unless the space map opens during a
// flight, which takes the chest away and allows two more.
class VAChestEventObject : public FlyingVideoChest {
  ENGINE_COMPONENT(VAChestEventObject, "GameEventSystem.VAChestEventObject")

 public:
  static constexpr double MaxFlights = 2;

  // Built under parent (the world's board).
  static VAChestEventObject* Build(engine::Transform& parent, TypeGameEvent type);

  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;

  // Flights started since the last reset.
  double CountOfUse() const { return countOfUse; }
  bool IsShown() const { return renderer && renderer->game_object()->active_self(); }

  // After a purchase that leaves the player short.
  void ShowChest();
  void RestartChest() { Land(); }
  void CancelAnimatedChest();

  void start() override;
  void on_destroy() override;

 protected:
  void OpenOffer() override;

 private:
  double countOfUse = 0;
};
