#pragma once

#include "board/NormalCatAILogic.h"

// The event worlds' creatures: they wander as creatures in play do, and their owner gives their coins.
class GreedyCatAILogic : public NormalCatAILogic {
 public:
  explicit GreedyCatAILogic(engine::Transform* catTransform) : NormalCatAILogic(TypeAI::Greedy, catTransform) {}
};
