#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/cloud/GamesServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

namespace platform {

// The games services' screen of the player's saved games: at most two slots, each chosen by a tap or deleted
// with the cross beside it; closing it (its button or the back key) chooses nothing.
class SavedGamesSelectPopup : public BasePopup {
  ENGINE_COMPONENT(SavedGamesSelectPopup, "Platform.SavedGamesSelectPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/SavedGamesSelectPopup";
  static constexpr int MaxSlots = 2;
  using Answer = std::function<void(cloud::SelectionStatus, cloud::SavedGame)>;

  static void RegisterTemplate();
  // Opens it through the popup system; false when there is none to open it with.
  static bool Open(const std::string& title, std::vector<cloud::SavedGame> games, bool allowDelete, Answer answer);

  void Fill(const std::string& title, std::vector<cloud::SavedGame> games, bool allowDelete, Answer answer);
  void Choose(int slot);
  void Delete(int slot);

  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> emptyText;
  engine::Handle<engine::GameObject> slotButtons[MaxSlots];
  engine::Handle<engine::Text> slotTexts[MaxSlots];
  engine::Handle<engine::GameObject> deleteButtons[MaxSlots];

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override;
  void Disposing() override;

 private:
  void Refresh();
  void Reply(cloud::SelectionStatus status, cloud::SavedGame game);

  std::vector<cloud::SavedGame> games;
  bool allowDelete = false;
  Answer answer;
};

}  // namespace platform
