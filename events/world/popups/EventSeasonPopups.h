#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"
#include "kit/popups/PlainPopup.h"
#include "kit/popups/PopupType.h"

// A world's season popups. Their texts and buttons come from their templates (the world's text keys); their
// openers decide what Yes does. Each world's popup of a role bears a full name of its own (its PopupType is
// named), so the one-at-a-time queue, which keeps one request per type, holds the start popups of two worlds side
// by side.
class EventSeasonPopup : public PlainPopup {
 public:
  TypeGameEvent World() const { return world; }
  const char* type_name() const override { return fullName.c_str(); }
  // The template's filler: the world it was made for, in that role.
  void SetWorld(TypeGameEvent type, const char* role);

 private:
  TypeGameEvent world = TypeGameEvent::WorldOfRaptors;
  std::string fullName;
};

// The invitation to a new season, queued at the world's start. In a world whose start popup serves every role it
// is also the join question of the world's first opening and the information popup, with two buttons: Join
// (Yes, "Yes") and, for the information popup, Continue (No, "Continue").
class EventStartEventPopup : public EventSeasonPopup {
 public:
  static constexpr const char* Role = "StartEventPopup";
  static constexpr const char* TextRole = "SeasonStartPopup";

  engine::Handle<engine::GameObject> joinButton;
  engine::Handle<engine::GameObject> continueButton;

  // Join shows for the invitation and the question, Continue for the information popup.
  void SetVisibleButtons(bool isInfoPopup);
};

// The season's last two days, queued once per season.
class EventEndsSoonPopup : public EventSeasonPopup {
 public:
  static constexpr const char* Role = "EventEndsSoonPopup";
  static constexpr const char* TextRole = Role;
};

// The question on the first opening of the world in a season: Yes joins it.
class EventFirstOpenPlanetPopup : public EventSeasonPopup {
 public:
  static constexpr const char* Role = "FirstOpenEventPlanetPopup";
  static constexpr const char* TextRole = Role;
};

// The first visit of the world's reward planet: its picture and name under the world's own words. Whoever opens
// it marks the planet seen when it closes.
class EventFirstSeenRewardPlanetPopup : public EventSeasonPopup {
 public:
  static constexpr const char* Role = "FirstSeenNewPlanetPopup";
  static constexpr const char* TextRole = Role;

  engine::Handle<engine::ui::Image> planetImage;
  engine::Handle<engine::Text> planetNameText;

  void SetPlanet(int idPlanet);
};

namespace EventSeasonPopups {
// The first-visit popup of the world whose reward planet that is, with onClosed at its close; false when the
// planet is no world's reward or no popup can open.
bool OpenFirstSeenRewardPlanet(int idPlanet, std::function<void()> onClosed);
// "GameEventSystem.GameEvents.<world's save key>.<role>".
std::string FullName(const char* role, TypeGameEvent world);
// "Popups/Events/<world's save key>/<role>".
std::string TemplatePath(const char* role, TypeGameEvent world);
// "<world's text prefix>.<text role>.<part>".
std::string TextKey(const char* role, TypeGameEvent world, const char* part);
// The templates of every world's three popups.
void RegisterTemplates();
}  // namespace EventSeasonPopups

namespace EventSeasonPopups {
// The popup of a role in a world.
template <class RolePopup>
PopupType TypeOf(TypeGameEvent world) {
  return PopupType::Named<RolePopup>(FullName(RolePopup::Role, world));
}
}  // namespace EventSeasonPopups
