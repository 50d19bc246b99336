#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A crown over an event planet for one of the three best places: its glow turns and a highlight sweeps over it.
class GameEventPlanetCrown : public engine::Component {
  ENGINE_COMPONENT(GameEventPlanetCrown, "GameEventSystem.GameEventPlanetCrown")

 public:
  static constexpr float GlowTurnTime = 6;
  static constexpr float HighlightTime = 4;
  static constexpr float HighlightEndX = -250;

  engine::Handle<engine::RectTransform> crownGlow;
  engine::Handle<engine::RectTransform> crownHightlight;
  engine::Handle<engine::ui::Image> crownImage;
  // Places 1 to 3 (ranks 0 to 2).
  std::vector<std::optional<engine::Sprite>> crownSprites;

  // A rank outside 0 to 2 hides the crown.
  void SetRank(int maxRank);
  void Stop();
  bool IsStopped() const { return stopped; }

  void on_destroy() override { Stop(); }

 private:
  engine::Tween glowTurn;
  engine::Tween highlightMove;
  bool stopped = true;
};
