#pragma once

#include <string>
#include <string_view>

#include "core/links/LinkList.h"
#include "kit/helpers/FormatText.h"

// A share message names the game's page in both stores: "{first}" the Google Play one, the next the App Store one.
struct SharedStoreLinks {
  static std::string Fill(std::string_view format, std::string_view before = {}) {
    const LinkList& links = LinkList::Instance();
    const std::string google = links.GetLink(TypeLink::ShareLink, LinkList::Platform::GooglePlay);
    const std::string apple = links.GetLink(TypeLink::ShareLink, LinkList::Platform::AppStore);
    if (before.empty()) return FormatText(format, {google, apple});
    return FormatText(format, {before, google, apple});
  }
};
