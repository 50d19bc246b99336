/*
 * Turns an object's local height into its drawing order and depth, and runs the reward flash. The
 * fixed step compares the height with the last one recorded and calls ChangedPosition only after a
 * large enough move; that sets the orders, rewrites z and then tells the listeners. A flash fades
 * the glow and the overlay together and leaves both switched off.
 */
#include "events/world/board/CreatureRenderingLogic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace {
// To the nearest, halves to even.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

engine::Transform& CreatureRenderingLogic::Node() { return myTransform ? *myTransform : *transform(); }

void CreatureRenderingLogic::SetSkin(const engine::Sprite& sprite) {
  if (engine::SpriteRenderer* s = skin.get()) s->set_sprite(sprite);
}

void CreatureRenderingLogic::fixed_update() {
  const float y = Node().local_position().y;
  if (std::fabs(lastYPosition - y) > ResortStep) {
    lastYPosition = y;
    ChangedPosition();
  }
}

void CreatureRenderingLogic::ChangedPosition() {
  // A height of 1.25 gives 20000 - 1250 = 18750 and -1.25 gives 21250, so the lower object covers
  // the higher one.
  const int order = BaseOrder - RoundHalfEven(lastYPosition * 1000);
  if (engine::SpriteRenderer* s = skin.get()) s->set_sorting_order(order);
  if (engine::SpriteRenderer* overlay = rewardSkinOverlay.get()) overlay->set_sorting_order(order + 1);
  engine::Transform& node = Node();
  engine::Vector3 p = node.local_position();
  // Depth follows height too: 1.25 becomes 125.
  p.z = static_cast<float>(RoundHalfEven(p.y * 100));
  node.set_local_position(p);
  ChangedPositionEvent.invoke();
}

void CreatureRenderingLogic::SetRewardEffect() {
  engine::SpriteRenderer* overlay = rewardSkinOverlay.get();
  engine::SpriteRenderer* glow = rewardGlow.get();
  if (overlay) {
    // Copied once per flash; a later SetSkin does not reach the overlay.
    if (engine::SpriteRenderer* s = skin.get(); s && s->has_sprite()) overlay->set_sprite(s->sprite());
    overlay->set_enabled(true);
    overlay->set_alpha(1);
  }
  if (glow) {
    glow->set_enabled(true);
    glow->set_alpha(1);
  }
  // A fade still running would go on writing the same two alphas.
  rewardFade.kill();
  engine::Handle<engine::SpriteRenderer> glowHandle(glow), overlayHandle(overlay);
  auto fade = [](engine::Handle<engine::SpriteRenderer> r) {
    return engine::tweens::value<float>(1.f, 0.f, RewardFadeSeconds,
                                        [r](float a) {
                                          if (r) r->set_alpha(a);
                                        })
        .alive_while([r] { return bool(r); });
  };
  rewardFade = engine::tweens::sequence()
                   .append(fade(glowHandle))
                   .join(fade(overlayHandle))
                   .on_complete([glowHandle, overlayHandle] {
                     // Both end disabled but opaque again.
                     for (const auto& r : {glowHandle, overlayHandle}) {
                       if (!r) continue;
                       r->set_alpha(1);
                       r->set_enabled(false);
                     }
                   });
}

void CreatureRenderingLogic::on_destroy() { rewardFade.kill(); }
