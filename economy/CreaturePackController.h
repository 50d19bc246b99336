#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The bought creature packs: 128 boxes of one creature drop into region 0 of the first planet as fast as it has
// room. The pack's progress lives in the saved progress data; the bar shows the boxes left while region 0 of the
// first planet is on screen.
class CreaturePackController : public engine::Component {
  ENGINE_COMPONENT(CreaturePackController, "CreaturePackController")

 public:
  static constexpr int BoxesInPack = 128;
  static constexpr int NumberOfPacks = 4;

  static CreaturePackController* Instance() { return instance.get(); }

  engine::Handle<engine::Slider> packProgress;
  engine::Handle<engine::Text> packCountText;

  // The last step of the main scene's set-up: an active pack goes on dropping.
  void Init();
  // One purchase of pack `type` + 1 (0 to 3): its boxes all hold creature `type`.
  void ActivatePack(int type);
  static bool IsPackActive();
  static int GetCreatureID();
  static int GetCreaturesLeft();
  // The top bar's store badge: the next pack is unlocked by the first planet's opened creatures and its tile was
  // never seen in the store.
  static bool IsCreaturePackAppearedInStore();

  void fixed_update() override;
  void on_destroy() override;

 private:
  void DropStep();
  void DropBox();
  void UpdateProgress();

  bool dropping = false;

  static inline engine::Handle<CreaturePackController> instance;
  // ProcessState: a Handle, which empties with its object.
};
