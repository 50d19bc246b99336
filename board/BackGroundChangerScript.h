#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// The board's background: the current planet's picture of a region, on the background canvas behind the board.
// For now it swaps the picture at once; the zoom-and-fade comes with region switching.
class BackGroundChangerScript : public engine::Component {
  ENGINE_COMPONENT(BackGroundChangerScript, "BackGroundChangerScript")

 public:
  // Once, when a change has finished; cleared after it is raised.
  engine::Event<> BackGroundChangedEvent;

  // The picture the background shows; set by the scene.
  engine::Handle<engine::ui::Image> background;

  void Init();
  // Shows region idNewRegion of the current planet. An animated change to another region ends in the next
  // frame, after its caller has announced it; any other change ends before this returns.
  void StartChangeRegion(int idNewRegion, bool withAnim, float timeAnim);
  void EndChange();
  int ShownRegion() const { return shownRegion; }

  // The region's background for the planet's current race: the planet's own picture, else its first one.
  static std::optional<engine::Sprite> GetRegionBackground(int idPlanet, int idRegion);

  void on_destroy() override { BackGroundChangedEvent.clear(); }

 private:
  engine::Routine EndNextFrame();

  engine::RoutineHandle pendingEnd;
  bool changing = false;
  int shownRegion = -1;
};
