/*
 * Fills and plays the pop-up of one reward. SetReward puts in the picture and the signed amount.
 * Animate then switches the object on, places it over the asteroid and runs one sequence whose
 * last step switches it off again. IsActive reads that same on/off state, so it also tells whether
 * a pop-up is still showing.
 */
#include "planets/missions/asteroids/RewardObject.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "kit/GameHelper.h"

namespace AsteroidMinigame {

void RewardObject::Initialize() {
  if (!rect) rect = engine::Handle<engine::RectTransform>(game_object()->get_component<engine::RectTransform>());
  game_object()->set_active(false);
}

void RewardObject::SetReward(RewardType type, double amount) {
  const auto index = static_cast<std::size_t>(type);
  // A type past the end of the sprite list leaves the earlier picture in place.
  if (rewardImage && index < rewardSprites.size()) rewardImage->sprite = rewardSprites[index];
  if (!rewardText) return;
  switch (type) {
    case RewardType::Coin:
      rewardText->set_text("+" + GameHelper::FormatPrice(amount, true));
      break;
    case RewardType::Diamond:
      rewardText->set_text(fmt::format("+{}", amount));
      break;
    case RewardType::Time:
      rewardText->set_text(fmt::format("-{}", amount));
      break;
  }
}

void RewardObject::Animate(engine::RectTransform& asteroid) {
  Initialize();
  game_object()->set_active(true);
  if (!rect) return;
  rect->set_anchored_position(asteroid.anchored_position() + engine::Vector2{0, LiftAbove});
  engine::Transform& t = *rect->transform();
  t.set_local_scale({0, 0, 1});
  // The earlier run has to go first, or its closing callback could switch the object off in the
  // middle of this one.
  animation.kill();
  engine::Handle<RewardObject> self(this);
  // Growing ends at 0.4 s and shrinking runs from 0.7 s to 1.4 s, so the reward rests at full size
  // for 0.3 s.
  animation = engine::tweens::sequence()
                  .append(engine::tweens::scale(t, {1, 1, 1}, 0.4f).with_ease(engine::Ease::OutBack))
                  .insert(ShrinkAfter, engine::tweens::scale(t, {0, 0, 1}, 0.7f).with_ease(engine::Ease::InBack))
                  .append_callback([self] {
                    if (self) self->game_object()->set_active(false);
                  });
  animation.alive_while([self] { return bool(self); });
}

bool RewardObject::IsActive() const { return game_object()->active_self(); }

}  // namespace AsteroidMinigame
