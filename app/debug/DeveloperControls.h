#pragma once

#include "core/save/SavesData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The developer controls of the main scene: a small "DEV" button in the bottom-left corner opens a panel with the
// cloud saves (what the settings' saves button will open), the save snapshot tool, the double-coins video offer
// and the interstitial pacing overlay. The "DeveloperControls" setting (default true) leaves them out.
class DeveloperControls : public engine::Component {
  ENGINE_COMPONENT(DeveloperControls, "DeveloperControls")

 public:
  static constexpr const char* Setting = "DeveloperControls";

  // Adds the controls to the scene being built, unless the setting says no.
  static void Build();

  engine::Handle<engine::GameObject> panel;

  void TogglePanel();
  void OpenCloudSaves();
  void SaveSnapshot();
  void LoadSnapshot();
  void OpenVideoOffer();
  // What loading a snapshot does: its records replace the stored ones and the game quits, so the next start
  // plays them (the running game would write over them otherwise).
  static void ApplySnapshot(const SavesData& saves);
};
