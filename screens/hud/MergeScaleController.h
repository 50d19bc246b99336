#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "screens/hud/MergeProgressBar.h"

// When the merge bar may show: once a main planet has more than 7 opened creatures (unlocked the first time in
// region 0), never on an event reward planet, and never while the space map or a popup is open.
class MergeScaleController : public engine::Component {
  ENGINE_COMPONENT(MergeScaleController, "GuiScripts.MergeScaleController")

 public:
  static MergeScaleController* Instance() { return instance.get(); }

  engine::Handle<MergeProgressBar> mergeProgress;

  void awake() override { instance = engine::Handle<MergeScaleController>(this); }
  void start() override;
  void on_destroy() override;

  static void Refresh();
  // The merge sparks fly to the bar only when it may show.
  static bool CanMergeScaleBeShowed();

 private:
  int subscribedPlanet = -1;

  static inline engine::Handle<MergeScaleController> instance;
};
