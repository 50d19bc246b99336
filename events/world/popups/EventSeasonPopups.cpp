#include "events/world/popups/EventSeasonPopups.h"

#include "engine/core/Templates.h"
#include "events/framework/WorldRows.h"
#include "ui/popups/PopupTemplates.h"

namespace {
const char* SaveKey(TypeGameEvent world) {
  const WorldTraits* traits = WorldRows::Of(world);
  return traits ? traits->SaveRootKey : TypeGameEventName(world);
}

// The start of the world's text keys.
const char* TextPrefix(TypeGameEvent world) {
  switch (world) {
    case TypeGameEvent::BugsWorld:
      return "BugsEvent";
    case TypeGameEvent::Ocean:
      return "OceanEvent";
    case TypeGameEvent::Avian:
      return "AvianEvent";
    case TypeGameEvent::WorldOfRaptors:
      break;
  }
  return "RaptorsEvent";
}

constexpr engine::Vector2 kWindow{860, 700};

template <class RolePopup, TypeGameEvent W>
void RegisterOne(bool asksToJoin) {
  using Popup = EventSeasonPopupOf<RolePopup, W>;
  const std::string path = EventSeasonPopups::TemplatePath(RolePopup::Role, W);
  if (engine::Templates::has(path)) return;
  const std::string title = EventSeasonPopups::TextKey(RolePopup::TextRole, W, "Title");
  const std::string message = EventSeasonPopups::TextKey(RolePopup::TextRole, W, "Message");
  PopupTemplates::Register<Popup>(path, kWindow, [=](Popup& popup, engine::RectTransform& window) {
    PopupTemplates::AddText(window, title, {0, 240}, {780, 120}, 56)->game_object()->set_name("Title");
    PopupTemplates::AddText(window, message, {0, 70}, {760, 240}, 40)->game_object()->set_name("Message");
    PopupTemplates::AddClose(popup, window, {370, 290});
    if (asksToJoin) {
      PopupTemplates::AddYesNo(popup, window, "eventJoin", "eventLater");
    } else {
      PopupTemplates::AddOk(popup, window, {0, -140});
    }
  });
}

template <TypeGameEvent W>
void RegisterWorld() {
  RegisterOne<EventStartEventPopup, W>(false);
  RegisterOne<EventEndsSoonPopup, W>(false);
  RegisterOne<EventFirstOpenPlanetPopup, W>(true);
}
}  // namespace

namespace EventSeasonPopups {

std::string FullName(const char* role, TypeGameEvent world) {
  return std::string("GameEventSystem.GameEvents.") + SaveKey(world) + "." + role;
}

std::string TemplatePath(const char* role, TypeGameEvent world) {
  return std::string("Popups/Events/") + SaveKey(world) + "/" + role;
}

std::string TextKey(const char* role, TypeGameEvent world, const char* part) {
  return std::string(TextPrefix(world)) + "." + role + "." + part;
}

void RegisterTemplates() {
  RegisterWorld<TypeGameEvent::WorldOfRaptors>();
  RegisterWorld<TypeGameEvent::BugsWorld>();
  RegisterWorld<TypeGameEvent::Ocean>();
  RegisterWorld<TypeGameEvent::Avian>();
}

}  // namespace EventSeasonPopups
