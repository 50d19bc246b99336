/*
 * Gathers the template registration of the main scene's popups in one call, so that each can be
 * opened by its template path afterwards. It holds no state and opens nothing itself. A popup
 * added to the main scene needs its own line here, unless its opener registers it first, as
 * ChooseWayController does for its popup.
 */
#include "screens/popups/MainScreenPopups.h"

#include "kit/popups/AdsLockedPopup.h"
#include "kit/popups/CreditsPopup.h"
#include "kit/popups/MustUpdatePopup.h"
#include "kit/popups/NoInternetPopup.h"
#include "kit/popups/NoRoomPopup.h"
#include "kit/popups/QuitPopup.h"
#include "kit/popups/SpaceLockedPopup.h"
#include "kit/popups/StartCollectFailedPopup.h"
#include "screens/popups/NewAgePopup.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "screens/popups/NewLevelPopup.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"

void MainScreenPopups::RegisterTemplates() {
  NoInternetPopup::RegisterTemplate();
  CreditsPopup::RegisterTemplate();
  SpaceLockedPopup::RegisterTemplate();
  StartCollectFailedPopup::RegisterTemplate();
  AdsLockedPopup::RegisterTemplate();
  NewLevelPopup::RegisterTemplate();
  NewAgePopup::RegisterTemplate();
  NewCreatureIsOpenedPopup::RegisterTemplate();
  NoRoomPopup::RegisterTemplate();
  TakeDiamondGoodsPopup::RegisterTemplate();
  QuitPopup::RegisterTemplate();
  MustUpdatePopup::RegisterTemplate();
}
