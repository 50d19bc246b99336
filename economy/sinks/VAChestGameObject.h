#pragma once

#include "economy/sinks/FlyingVideoChest.h"
#include "engine/core/Handle.h"
#include "kit/effects/VisibleOfRendererWatcher.h"

// The chest with an engine flame that flies across the board every three to five minutes; a tap (or the start
// of a drag) opens its offer of a random reward for a video. In the first session it waits until the board
// holds creatures 3 and 4 (or two 4s); later sessions see it 25 s after the board starts. It shares a 60 s pause
// with the creature-upgrade mark (the saved timer UpgradeCreatureAndChestDelay).
class VAChestGameObject : public FlyingVideoChest {
  ENGINE_COMPONENT(VAChestGameObject, "Experiments.VAChestGameObject")

 public:
  static constexpr float FirstDelaySeconds = 25;
  static constexpr float MinDelayMinutes = 3;
  static constexpr float MaxDelayMinutes = 5;
  static constexpr double SharedPauseSeconds = 60;

  // Made in the main scene beside the board.
  static VAChestGameObject* Build();
  static VAChestGameObject* Instance() { return instance.get(); }

  // Whether the chest is in the camera's view.
  engine::Handle<VisibleOfRendererWatcher> rendererWatcher;

  bool IsActiveChest() const { return IsFlying(); }
  bool IsReadyToUse() const { return readyToUse; }
  // Seconds after the last start, flight or reset before the next flight.
  float DelayTime() const { return delayTime; }

  void start() override;
  void fixed_update() override;
  void on_destroy() override;

  // The flight itself, whatever the trigger says.
  void Fly();
  void ResetChest() { Land(); }

 protected:
  void OpenOffer() override;
  void Landed() override;

 private:
  void MergedHandler();

  double lastTime = 0;
  float delayTime = 0;
  bool readyToUse = false;

  static inline engine::Handle<VAChestGameObject> instance;
};
