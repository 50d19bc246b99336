#pragma once

#include "core/save/SavesData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class EventWorldController;

// The developer controls of the main scene: a small "DEV" button in the bottom-left corner opens a panel with the
// cloud saves (what the settings' saves button will open), the save snapshot tool, the double-coins video offer,
// the interstitial pacing overlay and, while an event world is open, that world's shortcuts. Players never see
// them: only the "DeveloperControls" setting set to true builds them.
class DeveloperControls : public engine::Component {
  ENGINE_COMPONENT(DeveloperControls, "DeveloperControls")

 public:
  static constexpr const char* Setting = "DeveloperControls";

  // Adds the controls to the scene being built when the setting asks for them.
  static void Build();

  engine::Handle<engine::GameObject> panel;
  // The open event world's debug operations; hidden while no world is open.
  engine::Handle<engine::GameObject> worldButtons;

  void TogglePanel();
  void HidePanel();
  void OpenCloudSaves();
  void SaveSnapshot();
  void LoadSnapshot();
  void OpenVideoOffer();
  // On the open event world: its amber box full, its evolution completed, one more top creature.
  void FillWorldAmberBox();
  void CompleteWorldEvolution();
  void AddWorldTopCreature();
  // The event world on screen; null while none is open.
  static EventWorldController* OpenWorld();
  // What loading a snapshot does: its records replace the stored ones and the game quits, so the next start
  // plays them (the running game would write over them otherwise).
  static void ApplySnapshot(const SavesData& saves);

  void on_destroy() override;

 private:
  void OnOpenWorld(void (EventWorldController::*operation)());
};
