#pragma once

#include "core/cloud/GamesServices.h"

// What the settings' saves button does: while signed in, the games services' screen of the player's saved games
// (at most two, deleting allowed); a pick asks to confirm, and Load restores it (the game then quits restored).
class CloudSavesFlow {
 public:
  static constexpr int MaxSavedGamesShown = 2;

  // Signed out: nothing.
  static void OpenSaves();
  static void OnSavedGameSelected(cloud::SelectionStatus status, const cloud::SavedGame& game);
};
