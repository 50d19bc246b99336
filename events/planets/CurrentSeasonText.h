#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

// "Season n" on an event planet: the season waiting for its reward, else the actual one. One key for every world.
class CurrentSeasonText : public engine::Component {
  ENGINE_COMPONENT(CurrentSeasonText, "GameEventSystem.CurrentSeasonText")

 public:
  static constexpr const char* Key = "RaptorsEvent.Planet.Season";

  TypeGameEvent gameEvent = TypeGameEvent::WorldOfRaptors;
  engine::Handle<engine::Text> seasonText;

  std::string GetKey() const { return Key; }
  void on_enable() override;
};
