#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/popups/PlainPopup.h"

// The event corner's popups, in the form the map needs until the event worlds bring their own.

// No season is known yet: what the asteroid field and the event worlds are.
class AsteroidsDescriptionPopup : public PlainPopup {
  ENGINE_COMPONENT(AsteroidsDescriptionPopup, "GuiScripts.Popups.AsteroidsDescriptionPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/AsteroidsDescriptionPopup";
};

// When the next season starts.
class NextEventSeasonPopup : public PlainPopup {
  ENGINE_COMPONENT(NextEventSeasonPopup, "GuiScripts.Popups.NextEventSeasonPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NextEventSeasonPopup";

  engine::Handle<engine::Text> timeText;

  // The world whose season comes and its start in seconds since 1970.
  void SetData(int world, double startDate);
  int GetWorld() const { return world; }
  double GetStartDate() const { return startDate; }

  void update() override;

 private:
  int world = 0;
  double startDate = 0;
};

// A world's schedule could not be read: Yes asks for it again.
class NoDataPopup : public PlainPopup {
  ENGINE_COMPONENT(NoDataPopup, "GuiScripts.Popups.NoDataPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NoDataPopup";
};
