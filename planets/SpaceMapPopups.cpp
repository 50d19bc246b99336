#include "planets/SpaceMapPopups.h"

#include "core/time/TimeController.h"
#include "engine/core/Templates.h"
#include "planets/BuyPlanetPopup.h"
#include "planets/EventCornerPopups.h"
#include "planets/FirstSeenNewPlanetPopup.h"
#include "planets/NebulaInfoPopup.h"
#include "planets/PlanetIsLockedPopup.h"
#include "planets/SpaceMapParts.h"
#include "ui/GameHelper.h"
#include "ui/popups/PopupTemplates.h"

namespace {

template <class T>
void RegisterNotice(const char* titleKey) {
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
  update();
}

void NextEventSeasonPopup::update() {
  if (!timeText) return;
  const double left = startDate - TimeController::Instance().GetCurrentTime();
  timeText->set_text(GameHelper::GetTimeStringLikeTimer(left, true, false));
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
        NextEventSeasonPopup::TemplatePath, {800, 560}, [](NextEventSeasonPopup& popup, engine::RectTransform& window) {
          PopupTemplates::AddText(window, "nextEventSeason", {0, 140}, {740, 140}, 44);
          popup.timeText =
              engine::Handle<engine::Text>(SpaceMapParts::PopupValue(window, {0, 10}, {740, 90}, 60));
          PopupTemplates::AddOk(popup, window, {0, -190});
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
