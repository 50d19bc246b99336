#pragma once

#include "board/BaseAILogic.h"

// The two creatures a magnet pulls together stand still: no update ever comes.
class PassiveBehaviourCatAILogic : public BaseAILogic {
 public:
  explicit PassiveBehaviourCatAILogic(engine::Transform* catTransform)
      : BaseAILogic(TypeAI::PassiveBehaviour, catTransform) {}

  float GetTimeNextUpdate() override;
  void TryChangeState() override;
  void StartIdleProcess() override;
  void StartWalkProcess() override {}
};
