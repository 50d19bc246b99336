#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

// The season to come: the actual one, or the one after it once the actual one has finished.
class SeasonSoonText : public engine::Component {
  ENGINE_COMPONENT(SeasonSoonText, "GameEventSystem.SeasonSoonText")

 public:
  static constexpr const char* Key = "RaptorsEvent.Planet.SeasonSoon";

  TypeGameEvent gameEvent = TypeGameEvent::WorldOfRaptors;
  engine::Handle<engine::Text> seasonSoonText;

  std::string GetKey() const { return Key; }
  void on_enable() override;
};
