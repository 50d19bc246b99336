/*
 * Registers the map's popup templates and runs the popup that counts down to an event world's next
 * season. Templates are built by callbacks that fill a popup's window and store the handles its
 * methods use later. For the season popup, SetData picks the picture and title for a world and
 * keeps the start date, from which update rewrites the remaining time.
 */
#include "planets/SpaceMapPopups.h"

#include "core/time/TimeController.h"
#include "engine/core/Templates.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"
#include "planets/BuyPlanetPopup.h"
#include "planets/EventCornerPopups.h"
#include "planets/FirstSeenNewPlanetPopup.h"
#include "planets/NebulaInfoPopup.h"
#include "planets/PlanetIsLockedPopup.h"
#include "planets/SpaceMapParts.h"

namespace {

template <class T>
void RegisterNotice(const char* titleKey) {
  // An existing template is kept, so registering again adds no duplicate. The callback below
  // captures the titleKey pointer and not its characters, so pass a string literal or other
  // lasting text.
  if (engine::Templates::has(T::TemplatePath)) return;
  PopupTemplates::Register<T>(T::TemplatePath, {800, 520}, [titleKey](T& popup, engine::RectTransform& window) {
    PopupTemplates::AddText(window, titleKey, {0, 90}, {740, 260}, 44);
    PopupTemplates::AddOk(popup, window, {0, -170});
  });
}

}  // namespace

void NextEventSeasonPopup::SetData(int gameEvent, double date) {
  world = gameEvent;
  startDate = date;
  // A world number outside the sprite list leaves the picture as it was.
  if (eventImage && gameEvent >= 0 && gameEvent < static_cast<int>(eventsSprites.size()))
    eventImage->sprite = eventsSprites[static_cast<std::size_t>(gameEvent)];
  // Without a titleKeys function, or with an empty key from it, the title keeps its present text.
  const std::string key = titleKeys ? titleKeys(gameEvent) : std::string();
  if (title && !key.empty()) {
    // A title with a LocalizeText gets its new key through that component; one without it gets the
    // translated text directly.
    if (auto* localized = title->game_object()->get_component<LocalizeText>()) {
      localized->SetId(key);
    } else {
      title->set_text(Localizator::Translate(key));
    }
  }
  // Fills in the time for the new date at once.
  update();
}

std::string NextEventSeasonPopup::TwoPartTime(double seconds) {
  // A start date already past counts as zero, and fractions of a second are dropped.
  const auto left = static_cast<long long>(seconds > 0 ? seconds : 0);
  const long long days = left / 86400;
  const long long hours = left / 3600;
  const long long minutes = left / 60;
  auto part = [](long long value, const char* unit) {
    return std::to_string(value) + " " + Localizator::Translate(unit);
  };
  // The totals overlap, so the smaller unit is a remainder: 93784 seconds give days = 1 and hours
  // = 26, shown as 1 day and 26 % 24 = 2 hours, with the minutes left out.
  if (days > 0) return part(days, "TimerTextForThePlanet.NewYear") + " " + part(hours % 24, "timerHour");
  if (hours > 0) return part(hours, "timerHour") + " " + part(minutes % 60, "timerMinut");
  return part(minutes, "timerMinut") + " " + part(left % 60, "timerSec");
}

void NextEventSeasonPopup::update() {
  if (timeText) timeText->set_text(TwoPartTime(startDate - TimeController::Instance().GetCurrentTime()));
}

namespace SpaceMapPopups {

void RegisterTemplates() {
  BuyPlanetPopup::RegisterTemplate();
  FirstSeenNewPlanetPopup::RegisterTemplate();
  RegisterNotice<PlanetIsLockedPopup>("planetLocked");
  RegisterNotice<NebulaInfoPopup>("nebulaInfo");
  RegisterNotice<AsteroidsDescriptionPopup>("asteroidsDescription");
  if (!engine::Templates::has(NextEventSeasonPopup::TemplatePath)) {
    PopupTemplates::Register<NextEventSeasonPopup>(
        NextEventSeasonPopup::TemplatePath, {800, 680}, [](NextEventSeasonPopup& popup, engine::RectTransform& window) {
          popup.title = engine::Handle<engine::Text>(
              PopupTemplates::AddText(window, "nextEventSeason", {0, 250}, {740, 120}, 44));
          popup.eventImage = engine::Handle<engine::ui::Image>(
              PopupTemplates::AddPicture(window, "Event", {0, 90}, {180, 180}, "planets/planet_7"));
          // The order matters, because SetData uses the world number as the index: world 0 shows
          // planet_7 and world 1 shows planet_5.
          for (const char* art : {"planets/planet_7", "planets/planet_5", "planets/planet_6", "planets/planet_8"})
            popup.eventsSprites.push_back(ArtList::GetSprite(art));
          popup.timeText = engine::Handle<engine::Text>(SpaceMapParts::PopupValue(window, {0, -60}, {740, 90}, 60));
          PopupTemplates::AddOk(popup, window, {0, -230});
        });
  }
  if (!engine::Templates::has(NoDataPopup::TemplatePath)) {
    PopupTemplates::Register<NoDataPopup>(NoDataPopup::TemplatePath, {800, 520},
                                          [](NoDataPopup& popup, engine::RectTransform& window) {
                                            PopupTemplates::AddText(window, "eventNoData", {0, 90}, {740, 240}, 44);
                                            PopupTemplates::AddYesNo(popup, window, "tryAgain", "close");
                                          });
  }
}

}  // namespace SpaceMapPopups
