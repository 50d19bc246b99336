#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "events/traits/TypeGameEvent.h"
#include "kit/popups/PlainPopup.h"

// A world's information with a share button: the picture goes out with the store links.
class EventInfoEventPopup : public PlainPopup {
  ENGINE_COMPONENT(EventInfoEventPopup, "GameEventSystem.GameEvents.EventInfoEventPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventInfoEventPopup";
  static void RegisterTemplate();
  static EventInfoEventPopup* Open(TypeGameEvent type);

  engine::Handle<engine::ui::Image> shareImagePreview;
  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;

  // The world's share text and its two store links.
  std::string ShareMessage() const;
  // The share button; a share the sheet reports done counts in the player's and the world's statistics.
  void PressConfirmShare();
};
