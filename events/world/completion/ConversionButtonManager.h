#pragma once

#include "board/ConversionButton.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "events/traits/TypeGameEvent.h"

// Keeps a world's button wobbling while the world's season runs and the player has never opened the world; a
// click stills it until the next enable.
class ConversionButtonManager : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(ConversionButtonManager, "GameEventSystem.GameEvents.Scripts.ConversionButtonManager")

 public:
  TypeGameEvent type = TypeGameEvent::WorldOfRaptors;
  engine::Handle<ConversionButton> conversionButton;

  void awake() override;
  void on_enable() override;
  void on_pointer_click(engine::PointerEventData& data) override;
};
