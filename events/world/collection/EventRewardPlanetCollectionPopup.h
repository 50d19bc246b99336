#pragma once

#include "planets/collection/WikiPopup.h"

// The encyclopedia on an event world's reward planet: the tree shows the planet's own race.
class EventRewardPlanetCollectionPopup : public WikiPopup {
  ENGINE_COMPONENT(EventRewardPlanetCollectionPopup, "GameEventSystem.EventRewardPlanetCollectionPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventRewardPlanetCollectionPopup";
  static void RegisterTemplate();
  static EventRewardPlanetCollectionPopup* Open();
  // Opens at the bottom menu's collection button on an event world's reward planet (GuiEvents); again leaves one
  // listener.
  static void Listen();

 protected:
  void Initializing() override;
};
