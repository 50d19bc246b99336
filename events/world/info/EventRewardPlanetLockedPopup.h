#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"
#include "kit/popups/PlainPopup.h"

// The reward planet of a world whose season is not running: which world it belongs to.
class EventRewardPlanetLockedPopup : public PlainPopup {
  ENGINE_COMPONENT(EventRewardPlanetLockedPopup, "GameEventSystem.EventRewardPlanetLockedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventRewardPlanetLockedPopup";
  static void RegisterTemplate();
  static EventRewardPlanetLockedPopup* Open(TypeGameEvent type);

  engine::Handle<engine::Text> eventName;
  engine::Handle<engine::ui::Image> eventImage;
  // By world.
  std::vector<std::optional<engine::Sprite>> eventSprites;

  // An unknown world changes nothing.
  void SetData(TypeGameEvent type);
};
