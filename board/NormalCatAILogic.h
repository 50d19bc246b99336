#pragma once

#include "board/BaseAILogic.h"

// A creature in play: on each free update it either stands for 1 to 3 s or walks for 3 to 4 s to a point near
// its place on the board's grid.
class NormalCatAILogic : public BaseAILogic {
 public:
  explicit NormalCatAILogic(engine::Transform* catTransform) : NormalCatAILogic(TypeAI::Normal, catTransform) {}

  void TryChangeState() override;
  void StartIdleProcess() override;
  void StartWalkProcess() override;

 protected:
  NormalCatAILogic(TypeAI type, engine::Transform* catTransform) : BaseAILogic(type, catTransform) {}
};
