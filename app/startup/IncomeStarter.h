#pragma once

#include "engine/core/Component.h"

// Works out the income once the main scene is up, so the top bar and the payout have figures from the first frame.
// The board's game controller takes this over when it comes; until then nothing else computes the income at start.
class IncomeStarter : public engine::Component {
  ENGINE_COMPONENT(IncomeStarter, "IncomeStarter")

 public:
  void start() override;
};
