/*
 * Fills the translated message with the Google Play link and then the App Store link, in that
 * order, and appends a space and the short link from the config, or the default when none is set.
 */
#include "events/newyear/NewYearShare.h"

#include "core/links/LinkList.h"
#include "engine/services/Config.h"
#include "kit/Localizator.h"
#include "kit/helpers/FormatText.h"

namespace NewYearShare {

std::string Message() {
  const LinkList& links = LinkList::Instance();
  const std::string android = links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay);
  const std::string ios = links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore);
  return FormatText(Localizator::Translate("Popup.NewYearEndEvent.ShareMessage"), {android, ios}) + " " +
         engine::Config::instance().get_string("NewYearShareShortLink", DefaultShortLink);
}

}  // namespace NewYearShare
