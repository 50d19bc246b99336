/*
 * Keeps one creature's update timer going and lets each update act through its behaviour logic.
 * StartAI books a single delayed call to Update, and Update books the next one before doing
 * anything else, so the chain sustains itself until StopAI or a logic without a next time ends it.
 * The pause flag silences updates without breaking the chain, and the coin flag makes coin updates
 * alternate with idle ones.
 */
#include "board/CatAI.h"

#include "board/CatGrid.h"
#include "board/GreedyCatAILogic.h"
#include "board/MegaCatAILogic.h"
#include "board/NormalCatAILogic.h"
#include "board/PassiveBehaviourCatAILogic.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {
constexpr float kSquash = 0.9f;
constexpr float kSquashDown = 0.2f;
constexpr float kSquashUp = 0.4f;
// An update this far off never comes.
constexpr float kNever = 1e30f;
}  // namespace

std::unique_ptr<BaseAILogic> CatAI::GetAILogic(TypeAI typeAI, engine::Transform* node) {
  switch (typeAI) {
    case TypeAI::Normal:
      return std::make_unique<NormalCatAILogic>(node);
    case TypeAI::MegaCat:
      return std::make_unique<MegaCatAILogic>(node);
    case TypeAI::PassiveBehaviour:
      return std::make_unique<PassiveBehaviourCatAILogic>(node);
    case TypeAI::Greedy:
      return std::make_unique<GreedyCatAILogic>(node);
    case TypeAI::None:
      break;
  }
  return nullptr;
}

// The scale found here is taken as the resting scale: EndGiveCoinAnimate writes it back,
// overriding a scale set from elsewhere in the meantime.
CatAI::CatAI(engine::Transform* node, TypeAI typeAI)
    : catTransform(node),
      baseScale(node ? node->local_scale() : engine::Vector3{1, 1, 1}),
      aiLogic(GetAILogic(typeAI, node)) {}

CatAI::~CatAI() { Dispose(); }

TypeAI CatAI::GetTypeAI() const { return aiLogic ? aiLogic->GetTypeAI() : TypeAI::None; }

void CatAI::StartAI() {
  if (updateTween.is_active()) updateTween.kill();
  if (!aiLogic) return;
  const float delay = aiLogic->GetTimeNextUpdate();
  if (delay >= kNever) return;
  // The callback holds a bare this, so it first checks a token that expires with the driver.
  std::weak_ptr<int> alive = life;
  updateTween = engine::tweens::delayed_call(
      delay,
      [this, alive] {
        if (!alive.expired()) Update();
      },
      true);
}

void CatAI::Update() {
  // Booked before the pause check, so a paused creature keeps its timer and needs no new StartAI
  // after Resume.
  StartAI();
  if (isPause || !aiLogic) return;
  if (aiLogic->GetTypeAI() != TypeAI::Greedy) {
    // A tap's coin sets this flag too: the next update then only clears it, and the one after
    // gives a coin.
    if (isCoinGiven) {
      isCoinGiven = false;
    } else {
      StartGiveCoinAnimate(false);
      isCoinGiven = true;
    }
  }
  if (aiLogic && aiLogic->GetStateAI() == StateAI::None) {
    aiLogic->TryChangeState();
    updateTween.restart();
  }
}

void CatAI::Pause() {
  // A resume still waiting from earlier would otherwise end this new pause.
  StopWaitResume();
  isPause = true;
  EndGiveCoinAnimate();
  if (aiLogic) aiLogic->StopStateAILogic();
}

void CatAI::Resume() {
  StopWaitResume();
  std::weak_ptr<int> alive = life;
  waitForResumeTween = engine::tweens::delayed_call(
      ResumeDelay,
      [this, alive] {
        if (!alive.expired()) isPause = false;
      },
      true);
}

void CatAI::StopWaitResume() {
  if (waitForResumeTween.is_active()) waitForResumeTween.kill();
  waitForResumeTween = {};
}

bool CatAI::StartGiveCoinAnimate(bool tap) {
  // Restores the resting scale first, so repeated squashes don't add up. With a resting height of
  // 1, the creature drops to 0.9 in 0.2 s and bounces back in 0.4 s.
  EndGiveCoinAnimate();
  if (engine::Transform* node = catTransform.get()) {
    processOfGivingCoin =
        engine::tweens::sequence()
            .append(engine::tweens::scale_y(*node, kSquash * baseScale.y, kSquashDown))
            .append(engine::tweens::scale_y(*node, baseScale.y, kSquashUp).with_ease(engine::Ease::OutBounce));
  }
  CatGivesCoinEvent.invoke(tap);
  isCoinGiven = true;
  return true;
}

void CatAI::EndGiveCoinAnimate() {
  if (processOfGivingCoin.is_active()) processOfGivingCoin.kill();
  processOfGivingCoin = {};
  if (engine::Transform* node = catTransform.get()) node->set_local_scale(baseScale);
}

void CatAI::StopAI() {
  if (updateTween.is_active()) updateTween.kill();
  // The grid knows the holder by the logic's address, so the place is given back while the logic
  // still exists.
  if (aiLogic) CatGrid::RemoveCat(aiLogic.get());
  EndGiveCoinAnimate();
  if (aiLogic) aiLogic->StopStateAILogic();
  isPause = false;
}

void CatAI::Dispose() {
  // Dropped first, so the EndGiveCoinAnimate inside StopAI no longer touches the creature's scale.
  catTransform.reset();
  if (processOfGivingCoin.is_active()) processOfGivingCoin.kill();
  StopWaitResume();
  StopAI();
  CatGivesCoinEvent.clear();
}
