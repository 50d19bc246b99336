/*
 * Builds tweens for a rect's height and a graphic's colour or alpha. Each reads and writes through
 * a handle and stops living when its object is destroyed, so callers needn't cancel it first. The
 * target id is the transform's, so tweens on one object share it.
 */
#include "planets/missions/MissionTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace MissionTweens {

engine::Tween AnchoredY(engine::RectTransform& rect, float y, float duration) {
  engine::Handle<engine::RectTransform> h(&rect);
  return engine::tweens::to<float>([h] { return h ? h->anchored_position().y : 0.f; },
                                   [h](float v) {
                                     if (!h) return;
                                     // The position is read afresh at each step and only y
                                     // replaced, so x can be changed by other code meanwhile.
                                     engine::Vector2 p = h->anchored_position();
                                     p.y = v;
                                     h->set_anchored_position(p);
                                   },
                                   y, duration)
      .with_target(rect.transform()->instance_id())
      .alive_while([h] { return bool(h); });
}

engine::Tween Colour(engine::Graphic& graphic, engine::Color end, float duration) {
  engine::Handle<engine::Graphic> h(&graphic);
  return engine::tweens::to<engine::Color>([h] { return h ? h->color : engine::Color{}; },
                                           [h](engine::Color c) {
                                             if (h) h->color = c;
                                           },
                                           end, duration)
      .with_target(graphic.transform()->instance_id())
      .alive_while([h] { return bool(h); });
}

// Only alpha is written, leaving the tint alone. Colour writes alpha too, so running both on one
// graphic makes them overwrite each other.
engine::Tween Alpha(engine::Graphic& graphic, float alpha, float duration) {
  engine::Handle<engine::Graphic> h(&graphic);
  return engine::tweens::to<float>([h] { return h ? h->color.a : 0.f; },
                                   [h](float a) {
                                     if (h) h->color.a = a;
                                   },
                                   alpha, duration)
      .with_target(graphic.transform()->instance_id())
      .alive_while([h] { return bool(h); });
}

}  // namespace MissionTweens
