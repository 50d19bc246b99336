#include "kit/popups/MustUpdatePopup.h"

#include "core/links/LinkList.h"
#include "engine/services/Platform.h"

// Every press opens the page again: the player may have closed the store without updating.
void MustUpdatePopup::UpdateApp() {
  engine::Platform::open_url(LinkList::Instance().GetActualLink(TypeLink::MarketGameLink));
}
