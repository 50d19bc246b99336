/*
 * Leads from the saves button to a restored save. The selection screen hands its pick to
 * OnSavedGameSelected, which opens a confirming popup whose listeners start or cancel the loading;
 * a status other than Selected ends the flow there.
 */
#include "kit/settings/CloudSavesFlow.h"

#include "core/PlayerData.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "engine/core/Log.h"
#include "kit/Localizator.h"
#include "kit/popups/ConfirmSaveLoadingPopup.h"
#include "kit/popups/PopupSystem.h"

void CloudSavesFlow::OpenSaves() {
  if (!SocialServicesInitializer::IsAuthenticated()) return;
  cloud::IGamesServices* services = cloud::GamesServices::Get();
  if (!services) return;
  services->ShowSelectionScreen(Localizator::Translate("SettingsPopup.Saves"), MaxSavedGamesShown, false, true,
                                &CloudSavesFlow::OnSavedGameSelected);
}

void CloudSavesFlow::OnSavedGameSelected(cloud::SelectionStatus status, const cloud::SavedGame& game) {
  if (status != cloud::SelectionStatus::Selected) return;
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) {
    engine::Log::error("SAVES: no popup system to confirm the restore");
    return;
  }
  ConfirmSaveLoadingPopup::RegisterTemplate();
  auto* popup = popups->OpenPopup<ConfirmSaveLoadingPopup>();
  // The save is captured by value, since the button is pressed after this function and its
  // reference argument are done with.
  popup->LoadPressEvent.add([game] {
    // Lowered before the load begins, so code that reads the flag during the load already finds it
    // false.
    PlayerData::CanSaving = false;
    SocialServicesInitializer::LoadFromSlot(game);
  });
  popup->NoEvent.add([] { SocialServicesInitializer::CancelLoading(); });
}
