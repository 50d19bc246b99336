#pragma once

#include "board/CatsLifeZone.h"
#include "board/NormalCatAILogic.h"

// The event worlds' creatures: they wander as creatures in play do, and their owner gives their coins.
class GreedyCatAILogic : public NormalCatAILogic {
 public:
  // On the world's board, shown over the main board's.
  explicit GreedyCatAILogic(engine::Transform* catTransform) : NormalCatAILogic(TypeAI::Greedy, catTransform) {
    Zone = engine::Handle<CatsLifeZone>(CatsLifeZone::Current());
  }
};
