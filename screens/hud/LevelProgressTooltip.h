#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class PlanetItemWrapper;

// The panel over the merge bar: the planet's name and level, its income bonus, the merges towards the next level
// and the merge discount; or, once a level waits, the note that it is ready. It grows in, follows the level's
// progress while shown, and the data part shrinks away at a touch once it has been up for a moment.
class LevelProgressTooltip : public engine::Component {
  ENGINE_COMPONENT(LevelProgressTooltip, "GuiScripts.LevelProgressTooltip")

 public:
  static constexpr float GrowSeconds = 0.4f;
  static constexpr float ShrinkSeconds = 0.25f;
  // A touch this soon after showing is the tap that showed it.
  static constexpr double TouchGuardSeconds = 0.3;
  static constexpr const char* DiscountColor = "00FF18FF";
  static constexpr const char* PlainColor = "FFFFFFFF";
  static constexpr const char* RawTargetColor = "C2CACDFF";

  engine::Handle<engine::Text> nameAndLevelPlanetText;
  engine::Handle<engine::Text> incomePlanetText;
  engine::Handle<engine::Text> mergesNextLevelText;
  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::Text> salePercentText;
  engine::Handle<engine::GameObject> saleGameObject;
  engine::Handle<engine::GameObject> dataContainer;
  engine::Handle<engine::GameObject> newLevelContainer;

  // The data part for the planet; from the new-level part it first shrinks away.
  void Show(PlanetItemWrapper* planet);
  // The new-level part, for the current planet.
  void ShowNewLevelInfo();
  void Refresh();
  void Close();
  bool IsShown() const { return shown; }
  bool IsShowingMainInfo() const { return shown && isShowingMainInfo; }
  bool IsNewLevelInfoShown() const { return shown && !isShowingMainInfo; }

  void update() override;
  void on_destroy() override;

 private:
  bool IsTweening() const;
  void ShrinkAway();
  void Subscribe();
  void Unsubscribe();

  double openPopupTime = 0;
  bool shown = false;
  bool isShowingMainInfo = false;
  PlanetItemWrapper* planet = nullptr;
  int planetId = -1;
};
