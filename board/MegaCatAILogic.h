#pragma once

#include "board/BaseAILogic.h"

// The last creature of the race: it walks up and down the board's centre without a pause, a full stroke in 3 s.
// Its first update comes at once.
class MegaCatAILogic : public BaseAILogic {
 public:
  explicit MegaCatAILogic(engine::Transform* catTransform) : BaseAILogic(TypeAI::MegaCat, catTransform) {}

  bool isItFirstUpdate = true;

  float GetTimeNextUpdate() override;
  void TryChangeState() override;
  void StartWalkProcess() override;
  void EndWalkProcess() override;
};
