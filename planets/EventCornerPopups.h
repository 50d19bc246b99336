#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// The event corner's popups, in the form the map needs until the event worlds bring their own.

// No season is known yet: what the asteroid field and the event worlds are.
class AsteroidsDescriptionPopup : public PlainPopup {
  ENGINE_COMPONENT(AsteroidsDescriptionPopup, "GuiScripts.Popups.AsteroidsDescriptionPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/AsteroidsDescriptionPopup";
};

// Which world's season starts next, counting down to it.
class NextEventSeasonPopup : public PlainPopup {
  ENGINE_COMPONENT(NextEventSeasonPopup, "GuiScripts.Popups.NextEventSeasonPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NextEventSeasonPopup";

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> timeText;
  engine::Handle<engine::ui::Image> eventImage;
  // By world number.
  std::vector<std::optional<engine::Sprite>> eventsSprites;

  // The title key of a world's coming season, from the event layer; empty: the title stays.
  static void SetTitleKeys(std::function<std::string(int world)> keys) { titleKeys = std::move(keys); }
  // Days and hours, else hours and minutes, else minutes and seconds ("2 d 5 h"); nothing below 0.
  static std::string TwoPartTime(double seconds);

  // The world whose season comes and its start in seconds since 1970.
  void SetData(int world, double startDate);
  int GetWorld() const { return world; }
  double GetStartDate() const { return startDate; }

  void update() override;

 private:
  int world = 0;
  double startDate = 0;
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<std::string(int)> titleKeys;
};

// A world's schedule could not be read: Yes asks for it again.
class NoDataPopup : public PlainPopup {
  ENGINE_COMPONENT(NoDataPopup, "GuiScripts.Popups.NoDataPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NoDataPopup";
};
