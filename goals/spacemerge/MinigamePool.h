#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "goals/spacemerge/MinusTimeTextObject.h"

namespace SpaceMergeMinigame {

// The minus-time labels: 15 made up front, more while all animate, up to 31.
class MinigamePool : public engine::Component {
  ENGINE_COMPONENT(MinigamePool, "SpaceMergeMinigame.MinigamePool")

 public:
  static constexpr int StartCount = 15;
  // A new label is made only while the pool holds at most this many.
  static constexpr int GrowUpTo = 30;

  std::string labelTemplate;
  engine::Handle<engine::Transform> container;
  std::vector<engine::Handle<MinusTimeTextObject>> poolList;

  void start() override;
  // A free label, a new one when all animate, or null once the pool is full.
  MinusTimeTextObject* GetMinusTimeObject();
  MinusTimeTextObject* CreateNewObject();

 private:
  bool made = false;
};

}  // namespace SpaceMergeMinigame
