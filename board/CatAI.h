#pragma once

#include <memory>

#include "board/BaseAILogic.h"
#include "board/TypeAI.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// Drives a creature's behaviour: a timed update every few seconds of real time picks the next state through the
// behaviour logic of its kind, and every other update squashes the creature for a coin. It holds still while the
// player handles the creature. The owner wires it to the creature's input and decides what a coin is.
class CatAI {
 public:
  static constexpr float ResumeDelay = 1;

  CatAI(engine::Transform* catTransform, TypeAI typeAI);
  ~CatAI();
  CatAI(const CatAI&) = delete;
  CatAI& operator=(const CatAI&) = delete;

  // The coin squash started; true for a tap's coin.
  engine::Event<bool> CatGivesCoinEvent;

  void StartAI();
  void Update();
  void Pause();
  // The pause ends 1 s (real time) later.
  void Resume();
  void Resume(bool /*tap*/) { Resume(); }
  void StopWaitResume();
  bool StartGiveCoinAnimate(bool tap);
  void EndGiveCoinAnimate();
  void StopAI();
  void Dispose();
  TypeAI GetTypeAI() const;

  BaseAILogic* GetLogic() const { return aiLogic.get(); }
  bool IsPause() const { return isPause; }
  bool IsCoinGiven() const { return isCoinGiven; }
  // An update is waiting.
  bool IsRunning() const { return updateTween.is_active(); }

  static std::unique_ptr<BaseAILogic> GetAILogic(TypeAI typeAI, engine::Transform* catTransform);

 private:
  engine::Handle<engine::Transform> catTransform;
  engine::Tween updateTween;
  engine::Tween waitForResumeTween;
  engine::Sequence processOfGivingCoin;
  bool isCoinGiven = false;
  engine::Vector3 baseScale{1, 1, 1};
  bool isPause = false;
  std::unique_ptr<BaseAILogic> aiLogic;
  // Delayed calls run only while the driver lives.
  std::shared_ptr<int> life = std::make_shared<int>(0);
};
