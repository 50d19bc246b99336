/*
 * Declares the popup that trades a rewarded video for a creature; SetData supplies the region and
 * callback that GetCreature uses later.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/data/TypeAdWarning.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "kit/popups/PlainPopup.h"

// The region's bubbles are used up: its first creature for a rewarded video.
class GoldBubbleFreeCreaturePopup : public PlainPopup {
  ENGINE_COMPONENT(GoldBubbleFreeCreaturePopup, "GuiScripts.Popups.GoldBubbleFreeCreaturePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/GoldBubbleFreeCreaturePopup";

  static void RegisterTemplate();

  engine::Handle<engine::ui::Image> bubbleSprite;
  engine::Handle<engine::ui::Image> creatureSprite;
  // Optional art by region, entry 0 for region 1; an empty or absent entry falls back to the
  // planet's art.
  std::vector<std::optional<engine::Sprite>> bubbleSprites;
  TypeAdWarning typeAdWarning = TypeAdWarning::FreeBubblesCreature;

  void SetData(int idRegion, std::function<void(int)> rewardAction);
  // The watch button.
  void GetCreature();

 private:
  // May be empty: the grant then just closes the popup.
  std::function<void(int)> gettingFreeCreature;
  int currentRegion = 1;
};
