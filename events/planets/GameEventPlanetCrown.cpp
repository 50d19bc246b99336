/*
 * Shows the crown picture for a rank from 0 to 2 and runs two endless tweens over it, or hides the
 * crown for other ranks. SetRank goes through Stop before it starts new tweens, so that they don't
 * pile up, and destruction stops them too.
 */
#include "events/planets/GameEventPlanetCrown.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void GameEventPlanetCrown::SetRank(int maxRank) {
  if (auto* rect = game_object()->get_component<engine::RectTransform>()) rect->set_anchored_position({0, 0});
  game_object()->set_active(true);
  if (maxRank < 0 || maxRank > 2) {
    Stop();
    game_object()->set_active(false);
    return;
  }
  if (crownImage && static_cast<std::size_t>(maxRank) < crownSprites.size()) crownImage->sprite = crownSprites[maxRank];
  Stop();
  stopped = false;
  // One turn in 6 seconds is 60 degrees a second; linear easing and incremental loops join the
  // turns without a jump or a pause.
  if (crownGlow)
    glowTurn = engine::tweens::rotate_z(*crownGlow->transform(), 360, GlowTurnTime)
                   .with_ease(engine::Ease::Linear)
                   .with_loops(-1, engine::LoopType::Incremental);
  if (crownHightlight) {
    engine::Handle<engine::RectTransform> highlight = crownHightlight;
    // Moves only x, from where the highlight stands to -250 in 4 seconds, then starts over from
    // that first x.
    highlightMove =
        engine::tweens::to<float>([highlight] { return highlight ? highlight->anchored_position().x : 0.f; },
                                  [highlight](float x) {
                                    if (highlight)
                                      highlight->set_anchored_position({x, highlight->anchored_position().y});
                                  },
                                  HighlightEndX, HighlightTime)
            .with_loops(-1, engine::LoopType::Restart)
            .alive_while([highlight] { return static_cast<bool>(highlight); });
  }
}

void GameEventPlanetCrown::Stop() {
  glowTurn.kill();
  highlightMove.kill();
  stopped = true;
}
