#include "events/world/info/EventInfoPopups.h"

#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"

namespace {

template <class T>
void RegisterNotice(const char* titleKey, const char* messageKey) {
  if (engine::Templates::has(T::TemplatePath)) return;
  PopupTemplates::Register<T>(T::TemplatePath, {800, 620},
                              [titleKey, messageKey](T& popup, engine::RectTransform& window) {
                                PopupTemplates::AddText(window, titleKey, {0, 210}, {740, 100}, 50);
                                PopupTemplates::AddText(window, messageKey, {0, 40}, {740, 220}, 38);
                                PopupTemplates::AddOk(popup, window, {0, -210});
                              });
}

}  // namespace

namespace EventInfoPopups {

void RegisterTemplates() {
  RegisterNotice<EventNewInfoEventPopup>("RaptorsEvent.NewInfoEventPopup.Title",
                                         "RaptorsEvent.NewInfoEventPopup.Message");
  RegisterNotice<LeaderboardUnavailablePopup>("LeaderboardUnavailablePopup.Title",
                                              "LeaderboardUnavailablePopup.Message");
  RegisterNotice<BugsWorldLastChineseWarningPopup>("BugsEvent.LastWarningPopup.Title",
                                                   "BugsEvent.LastWarningPopup.Message");
}

}  // namespace EventInfoPopups
