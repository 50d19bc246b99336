/*
 * Builds every world's season popups from shared fillers and derives their names, template paths
 * and text keys from the world's row. RegisterTemplates walks the rows and registers a filler for
 * each role; the filler stamps the world and full name on the popup, then adds its texts and
 * buttons. TypeOf and SetWorld both take the name from FullName, so a request and the popup it
 * opens agree. OpenFirstSeenRewardPlanet registers the templates itself before it opens one.
 */
#include "events/world/popups/EventSeasonPopups.h"

#include <string>
#include <type_traits>
#include <utility>

#include "core/planets/PlanetsDB.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "events/framework/WorldRows.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace {
// A type without a row falls back to its own type name here, not to the raptors' row as in
// TextPrefix.
const char* SaveKey(TypeGameEvent world) {
  const WorldTraits* traits = WorldRows::Of(world);
  return traits ? traits->SaveRootKey : TypeGameEventName(world);
}

// The start of the world's text keys; the raptors' outside the worlds.
const char* TextPrefix(TypeGameEvent world) {
  const WorldTraits* traits = WorldRows::Of(world);
  return traits ? traits->TextKeyPrefix : RaptorsWorldRow::Traits.TextKeyPrefix;
}

constexpr engine::Vector2 kWindow{860, 700};

// Join and Continue in the same place: one of them shows.
void AddJoinAndContinue(EventStartEventPopup& popup, engine::RectTransform& window) {
  // The buttons hold a handle and test it at the press, since the popup may be gone by then.
  engine::Handle<BasePopup> self(&popup);
  engine::Button* join = PopupTemplates::AddButton(window, "eventJoin", {0, -140}, [self] {
    if (self) self->PressYes();
  });
  join->game_object()->set_name("Yes");
  popup.joinButton = join->game_object()->handle();
  engine::Button* next = PopupTemplates::AddButton(window, "eventContinue", {0, -140}, [self] {
    if (self) self->PressNo();
  });
  next->game_object()->set_name("Continue");
  popup.continueButton = next->game_object()->handle();
  // Starts as the invitation, with Join active and Continue hidden. Both stand at {0, -140}, so
  // without this call they would overlap until an opener chose one.
  popup.SetVisibleButtons(false);
}

// asksToJoin wins over servesAllRoles, and with neither the popup gets a lone OK. Only the start
// popup may pass servesAllRoles: another role would be left with just the close cross.
template <class RolePopup>
void RegisterOne(TypeGameEvent world, bool asksToJoin, bool servesAllRoles = false) {
  const std::string path = EventSeasonPopups::TemplatePath(RolePopup::Role, world);
  // Registration is repeated at each first-visit opening, so a path already known is left as it
  // is.
  if (engine::Templates::has(path)) return;
  const std::string title = EventSeasonPopups::TextKey(RolePopup::TextRole, world, "Title");
  const std::string message = EventSeasonPopups::TextKey(RolePopup::TextRole, world, "Message");
  // The filler is kept past this call, so it copies the title, the message and the flags instead
  // of referring to these locals.
  PopupTemplates::Register<RolePopup>(path, kWindow, [=](RolePopup& popup, engine::RectTransform& window) {
    popup.SetWorld(world, RolePopup::Role);
    // Narrower than the window: the close cross stands at its top right.
    PopupTemplates::AddText(window, title, {0, 240}, {600, 120}, 56)->game_object()->set_name("Title");
    PopupTemplates::AddText(window, message, {0, 70}, {760, 240}, 40)->game_object()->set_name("Message");
    PopupTemplates::AddClose(popup, window, {370, 290});
    if (asksToJoin) {
      PopupTemplates::AddYesNo(popup, window, "eventJoin", "eventLater");
    } else if (servesAllRoles) {
      // The filler is compiled for every role, but only the start popup has joinButton and
      // continueButton, so the call must drop out at compile time for the others.
      if constexpr (std::is_same_v<EventStartEventPopup, RolePopup>) AddJoinAndContinue(popup, window);
    } else {
      PopupTemplates::AddOk(popup, window, {0, -140});
    }
  });
}

void RegisterFirstSeen(TypeGameEvent world) {
  using Popup = EventFirstSeenRewardPlanetPopup;
  const char* role = Popup::Role;
  const std::string path = EventSeasonPopups::TemplatePath(role, world);
  if (engine::Templates::has(path)) return;
  const std::string title = EventSeasonPopups::TextKey(role, world, "Title");
  const std::string message = EventSeasonPopups::TextKey(role, world, "Message");
  PopupTemplates::Register<Popup>(path, {820, 800}, [=](Popup& popup, engine::RectTransform& window) {
    popup.SetWorld(world, role);
    PopupTemplates::AddText(window, title, {0, 300}, {700, 100}, 50)->game_object()->set_name("Title");
    // Only the world is known while the template is filled. The picture and the name are kept as
    // handles for SetPlanet, which fills them once the planet is known.
    popup.planetImage =
        engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(window, "Planet", {0, 110}, {260, 260}));
    popup.planetNameText =
        engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "PlanetName", {0, -60}, {700, 70}, 46));
    PopupTemplates::AddText(window, message, {0, -170}, {700, 130}, 36)->game_object()->set_name("Message");
    PopupTemplates::AddOk(popup, window, {0, -320});
  });
}

// The join question is registered in each world, even where the start popup can take its place.
void RegisterWorld(const WorldTraits& traits) {
  RegisterOne<EventStartEventPopup>(traits.Type, false, traits.StartPopupServesAllRoles);
  RegisterOne<EventEndsSoonPopup>(traits.Type, false);
  RegisterOne<EventFirstOpenPlanetPopup>(traits.Type, true);
  RegisterFirstSeen(traits.Type);
}
}  // namespace

void EventSeasonPopup::SetWorld(TypeGameEvent type, const char* role) {
  world = type;
  // type_name() returns a pointer into this string, so a pointer taken before this call must not
  // be used after it.
  fullName = EventSeasonPopups::FullName(role, type);
}

void EventStartEventPopup::SetVisibleButtons(bool isInfoPopup) {
  if (joinButton) joinButton->set_active(!isInfoPopup);
  if (continueButton) continueButton->set_active(isInfoPopup);
}

void EventFirstSeenRewardPlanetPopup::SetPlanet(int idPlanet) {
  const PlanetData* data = PlanetsDB::Current().GetPlanet(idPlanet);
  if (planetImage && data) planetImage->sprite = ArtList::GetSprite(data->PlanetSprite);
  // The keys run one ahead of the ids: id 4 reads planet_name_5. The name is set even when no
  // planet data was found, while the picture then stays as it was.
  if (planetNameText) planetNameText->set_text(Localizator::Translate("planet_name_" + std::to_string(idPlanet + 1)));
}

namespace EventSeasonPopups {

// The first row that names the planet decides, and a failure there returns false without trying
// later rows. On false onClosed is not called, so the caller cannot wait for it.
bool OpenFirstSeenRewardPlanet(int idPlanet, std::function<void()> onClosed) {
  for (const WorldTraits* traits : WorldRows::All) {
    if (traits->RewardPlanetId != idPlanet) continue;
    IPopupController* popups = PopupSystem::Instance();
    if (!popups) return false;
    RegisterTemplates();
    auto* popup = dynamic_cast<EventFirstSeenRewardPlanetPopup*>(
        popups->OpenPopup(TypeOf<EventFirstSeenRewardPlanetPopup>(traits->Type)));
    if (!popup) return false;
    popup->SetPlanet(idPlanet);
    // Moving onClosed inside the loop works because this branch returns right after, so no later
    // turn sees it emptied.
    popup->ClosedEvent.add([onClosed = std::move(onClosed)](BasePopup*) {
      if (onClosed) onClosed();
    });
    return true;
  }
  return false;
}

std::string FullName(const char* role, TypeGameEvent world) {
  return std::string("GameEventSystem.GameEvents.") + SaveKey(world) + "." + role;
}

std::string TemplatePath(const char* role, TypeGameEvent world) {
  return std::string("Popups/Events/") + SaveKey(world) + "/" + role;
}

// Callers pass the TextRole here but the Role to FullName and TemplatePath. The two differ for the
// start popup, whose title key ends in SeasonStartPopup.Title while its path ends in
// StartEventPopup.
std::string TextKey(const char* role, TypeGameEvent world, const char* part) {
  return std::string(TextPrefix(world)) + "." + role + "." + part;
}

void RegisterTemplates() {
  for (const WorldTraits* traits : WorldRows::All) RegisterWorld(*traits);
}

}  // namespace EventSeasonPopups
