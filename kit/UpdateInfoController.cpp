/*
 * Decides once, on construction, whether the update popup joins the lonely-popup queue; without
 * statistics or a queue it does nothing.
 */
#include "kit/UpdateInfoController.h"

#include "core/PlayerData.h"
#include "kit/popups/ILonelyPopupsManager.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/UpdatePopup.h"

UpdateInfoController::UpdateInfoController() {
  PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get();
  if (!statistics) return;
  // A player with no saves has no earlier version to compare with, so the news counts as seen.
  if (PlayerData::GetCountSaves() == 0) statistics->GetData().IsUpdatePopupShowedVersion1p2 = true;
  if (statistics->GetData().IsUpdatePopupShowedVersion1p2) return;
  IPopupController* popups = PopupSystem::Instance();
  ILonelyPopupsManager* queue = popups ? popups->GetLonelyPopupsManager() : nullptr;
  if (!queue) return;
  UpdatePopup::RegisterTemplate();
  queue->OpenLonelyPopup<UpdatePopup>(0);
}
