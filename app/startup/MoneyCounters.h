#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// Plain coin and diamond counters at the top of the main scene, until the main window's top bar takes their place.
class MoneyCounters : public engine::Component {
  ENGINE_COMPONENT(MoneyCounters, "MoneyCounters")

 public:
  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::Text> diamondsText;

  static void Build();
  void update() override;
};
