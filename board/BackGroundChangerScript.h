#pragma once

#include "board/BoardBackground.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

// The change of the board's background from one region to another, which the GUI controller starts and waits
// for. For now the picture swaps at once when the change ends; the zoom-and-fade comes with region switching.
class BackGroundChangerScript : public engine::Component {
  ENGINE_COMPONENT(BackGroundChangerScript, "BackGroundChangerScript")

 public:
  // Once, when a change has finished; cleared before it is raised.
  engine::Event<> BackGroundChangedEvent;

  // The board's background picture; set by the scene.
  engine::Handle<BoardBackground> background;

  void Init();
  // An animated change to another region ends in the next frame, after its caller has announced it; any
  // other change (no animation, or to the region shown) ends before this returns.
  void StartChangeRegion(int idNewRegion, bool withAnim, float timeAnim);
  void EndChange();
  bool IsChanging() const { return changing; }

  void on_destroy() override { BackGroundChangedEvent.clear(); }

 private:
  engine::Routine EndNextFrame();

  engine::RoutineHandle pendingEnd;
  bool changing = false;
};
