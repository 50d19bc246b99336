#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Tooltip.h"

// The bubble under the merge bar: the merges still needed for the next level, or the call to take the new one.
class LevelProgressTooltip : public engine::Component {
  ENGINE_COMPONENT(LevelProgressTooltip, "GuiScripts.LevelProgressTooltip")

 public:
  engine::Handle<Tooltip> tooltip;
  engine::Handle<engine::GameObject> progressInfo;
  engine::Handle<engine::GameObject> newLevelInfo;
  engine::Handle<engine::Text> progressText;

  // The progress part, for the current planet.
  void Show();
  // The new-level part, shown at once (its opener grows it in).
  void ShowNewLevelInfo();
  void Close();
  bool IsShown() const;
  bool IsNewLevelInfoShown() const { return IsShown() && newLevelInfo && newLevelInfo->active_self(); }
};
