/*
 * Moves a diamond along a computed arc, then swaps it for an info group that rises, shines and
 * fades, crediting the diamonds at the swap. Init has to run before the first Show, as it stores
 * the base scale and the handles the later steps use. Show starts the jump and two delayed calls,
 * the later of which runs StartShowAniamtionDiamond. The sequence built there ends in Reset, which
 * restores the visuals and reports through DiamondShowedAction.
 */
#include "board/DiamondObjectScript.h"

#include "board/BoardCover.h"
#include "board/CatsLifeZone.h"
#include "board/SpriteGroup.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SkeletonAnimation.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"

namespace {
// The arc of the jump, in the pop-up's own space: out to the side and up, landing a little lower.
constexpr float kJumpSide = 0.7f;
constexpr float kJumpHeight = 0.9f;
constexpr float kJumpDrop = -0.2f;
}  // namespace

void DiamondObjectScript::Init() {
  if (engine::SkeletonAnimation* animation = skeletonAnimationOfDiamond.get())
    skeletonAnimationObject = animation->game_object()->handle();
  if (engine::GameObject* group = diamondInfoObject.get()) {
    diamondInfoTranform = engine::Handle<engine::Transform>(&group->transform());
    spriteGroup = engine::Handle<SpriteGroup>(group->get_component<SpriteGroup>());
  }
  // Has to be read before a Show flips the x scale, or the mirrored scale would become the base.
  baseScale = transform()->local_scale();
}

void DiamondObjectScript::SetGroupAlpha(float alpha) {
  if (SpriteGroup* group = spriteGroup.get()) group->SetAlpha(alpha);
}

void DiamondObjectScript::Show(engine::Vector3 position, uint64_t diamonds, bool addToDiamonds) {
  tempDianond = diamonds;
  if (engine::GameObject* animationObject = skeletonAnimationObject.get()) animationObject->set_active(true);
  if (engine::GameObject* group = diamondInfoObject.get()) group->set_active(false);
  engine::Transform& node = *transform();
  node.set_position(position);
  const engine::Vector3 local = node.local_position();
  bool mirrored;
  // Inside the zone the side is random; outside it the diamond jumps back toward x 0. With a
  // positive base scale, local x 2 flips the node and the arc runs left, while x -2 leaves it
  // running right.
  if (CatsLifeZone::IsPointInSafeZone({local.x, local.y})) {
    mirrored = engine::Random::instance().value() > 0.5f;
  } else {
    mirrored = local.x > 0;
  }
  node.set_local_scale(mirrored ? engine::Vector3{-baseScale.x, baseScale.y, baseScale.z} : baseScale);
  engine::SkeletonAnimation* animation = skeletonAnimationOfDiamond.get();
  engine::Handle<DiamondObjectScript> self(this);
  if (animation) {
    animation->clear_track(1);
    animation->set_animation(1, JumpAnimation, false);
    // Stays disabled until rendererOn enables it 0.05 s later, when the jump is already under way.
    animation->set_enabled(false);
    animation->set_bone(DiamondBone, {0, 0});
    engine::Handle<engine::SkeletonAnimation> handle(animation);
    jump.kill();
    jump = engine::tweens::value<float>(
               0.f, 1.f, JumpSeconds,
               [handle](float t) {
                 if (!handle) return;
                 // A parabola that is 0 at both ends and 1 at t 0.5. Halfway the offset is (0.35,
                 // 0.9 - 0.05 = 0.85), and at the end it is (0.7, -0.2).
                 const float arc = 4 * t * (1 - t);
                 handle->set_bone(DiamondBone, {kJumpSide * t, kJumpHeight * arc + kJumpDrop * t * t});
                 handle->transform()->set_local_position({kJumpSide * t, kJumpHeight * arc + kJumpDrop * t * t, 0});
               })
               .with_ease(engine::Ease::Linear)
               .alive_while([handle] { return bool(handle); });
  }
  rendererOn.kill();
  rendererOn = engine::tweens::delayed_call(
      RendererDelay,
      [self] {
        if (!self) return;
        if (engine::SkeletonAnimation* a = self->skeletonAnimationOfDiamond.get()) a->set_enabled(true);
      },
      true);
  rise.kill();
  // Uses the same duration as the jump, so the info group takes over where the arc lands.
  rise = engine::tweens::delayed_call(
      JumpSeconds,
      [self, addToDiamonds] {
        if (self) self->StartShowAniamtionDiamond(addToDiamonds);
      },
      true);
}

void DiamondObjectScript::StartShowAniamtionDiamond(bool addToDiamonds) {
  engine::Vector3 bone = transform()->position();
  // Read before the skeleton's object is switched off; the info group is placed at this point.
  // Without a skeleton the node's own position serves.
  if (engine::SkeletonAnimation* animation = skeletonAnimationOfDiamond.get())
    bone = animation->bone_world_position(DiamondBone);
  if (engine::GameObject* animationObject = skeletonAnimationObject.get()) animationObject->set_active(false);
  engine::GameObject* group = diamondInfoObject.get();
  engine::Transform* groupNode = diamondInfoTranform.get();
  if (group) group->set_active(true);
  if (groupNode) groupNode->set_position(bone);
  if (addToDiamonds && PlayerData::DataResources && tempDianond > 0)
    PlayerData::DataResources->AddMoney(static_cast<double>(tempDianond), TypeMoney::Diamond, true);
  // Cleared once handled, so a repeated call cannot credit the same diamonds twice.
  tempDianond = 0;
  BoardCover::Play2D(diamondSound);
  // With no group to animate, Reset runs at once so that DiamondShowedAction is still called.
  if (!groupNode) {
    Reset();
    return;
  }
  if (showing.is_active()) showing.kill();
  engine::Handle<DiamondObjectScript> self(this);
  // The rise takes one second. The shine grows to 6 by 0.25 s and shrinks to 0.1 by 0.5 s while
  // turning 90 degrees, then the group fades from 0.5 s to the end.
  engine::Sequence sequence =
      engine::tweens::sequence().append(engine::tweens::move_local_y(*groupNode, groupNode->local_position().y + 1, 1));
  if (engine::Transform* shine = shineTransform.get()) {
    sequence.join(engine::tweens::scale(*shine, 6, 0.25f))
        .join(engine::tweens::rotate_z(*shine, 90, 0.5f))
        .insert(0.25f, engine::tweens::scale(*shine, 0.1f, 0.25f));
  }
  sequence
      .insert(0.5f, engine::tweens::value<float>(1.f, 0.f, 0.5f,
                                                 [self](float a) {
                                                   if (self) self->SetGroupAlpha(a);
                                                 })
                        .alive_while([self] { return bool(self); }))
      .on_complete([self] {
        if (self) self->Reset();
      });
  showing = sequence;
}

void DiamondObjectScript::Reset() {
  // Undoes the fade, which leaves the group at alpha 0; the shine's turn and scale are likewise
  // restored below for the next Show.
  SetGroupAlpha(1);
  if (engine::GameObject* animationObject = skeletonAnimationObject.get()) animationObject->set_active(false);
  if (engine::GameObject* group = diamondInfoObject.get()) group->set_active(false);
  if (engine::SkeletonAnimation* animation = skeletonAnimationOfDiamond.get()) animation->set_enabled(false);
  if (engine::Transform* shine = shineTransform.get()) {
    shine->set_local_euler_angles({0, 0, 0});
    shine->set_local_scale({1, 1, 1});
  }
  // Called last, so a callback that shows this object again finds it already restored.
  if (DiamondShowedAction) DiamondShowedAction(this);
}

// Stops the running tweens and drops the callback without calling it, so a diamond destroyed
// midway is not reported as shown.
void DiamondObjectScript::on_destroy() {
  if (showing.is_active()) showing.kill();
  jump.kill();
  rendererOn.kill();
  rise.kill();
  DiamondShowedAction = nullptr;
}
