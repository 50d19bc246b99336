#pragma once

#include "core/cloud/GamesServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/BasePopup.h"
#include "kit/widgets/ToggleButton.h"

// The player's settings: sound and music on or off, the achievements screen and the saved games of the games
// services (signed in only), the credits, the issue report and the community and more-games links.
class SettingsPopup : public BasePopup {
  ENGINE_COMPONENT(SettingsPopup, "GuiScripts.Popups.SettingsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/SettingsPopup";
  static constexpr float SoundOnVolume = 1;
  static constexpr float MusicOnVolume = 0.3f;
  static void RegisterTemplate();
  // Over the current screen (the top bar's and the encyclopedia's settings buttons).
  static void Open();

  engine::Handle<engine::RectTransform> backGroundRect;
  engine::Handle<ToggleButton> musicButton;
  engine::Handle<ToggleButton> soundButton;
  engine::Handle<engine::GameObject> achievementsButton;
  engine::Handle<engine::GameObject> savesButton;
  engine::Handle<engine::GameObject> restoreButton;
  // Asks the consent to personalised ads again; players outside the EU do not see it.
  engine::Handle<engine::GameObject> consentButton;
  float heightRestoreButton = 0;

  void Refresh();
  void ToggleSound();
  void ToggleMusic();
  void OpenAchievements();
  void OpenReportPopup();
  void OpenCommunity();
  void MoreGames();
  void OpenCredits();
  void OpenSaves();
  static void OnSavedGameSelected(cloud::SelectionStatus status, const cloud::SavedGame& game);
  void RestorePurchase();

  // The volume a toggle gives: off when it is on, on (at the setting's own level) when it is off.
  static float Toggled(float volume, float onVolume) { return volume > 0 ? 0 : onVolume; }

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
