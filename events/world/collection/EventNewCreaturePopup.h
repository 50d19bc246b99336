#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"
#include "kit/widgets/CreatureScrollItem.h"

// A merge reached a new level in an event world: the creature, the amber paid for it and the strip of levels with
// the new one lit.
class EventNewCreaturePopup : public PlainPopup {
  ENGINE_COMPONENT(EventNewCreaturePopup, "GameEventSystem.GameEvents.EventNewCreaturePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventNewCreaturePopup";
  static constexpr const char* OpenNewCreatureSound = "new_creature";
  static constexpr float PulseScale = 0.9f;
  static constexpr float PulseTime = 0.4f;
  static constexpr int PulseLoops = 4;

  static void RegisterTemplate();

  engine::Handle<engine::ui::Image> imageCreature;
  engine::Handle<engine::Text> amberText;
  // Item i shows level i.
  std::vector<engine::Handle<CreatureScrollItem>> scrollItems;

  void SetCreatureInfo(int index, double amberCount);
  int GetLevel() const { return level; }

  void OnOpenWindowComplete() override;
  void on_destroy() override;

 private:
  engine::Sequence pulse;
  int level = -1;
};
