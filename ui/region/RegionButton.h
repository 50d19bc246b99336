#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One button of the region row: the age's icon in a frame, the mark of the region shown, an attention mark
// when its region calls the player, and the count of bought store boxes waiting there.
class RegionButton : public engine::Component {
  ENGINE_COMPONENT(RegionButton, "GuiScripts.RegionButton")

 public:
  int idRegion = 0;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::ui::Image> frame;
  engine::Handle<engine::GameObject> glow;
  engine::Handle<engine::GameObject> attention;
  engine::Handle<engine::GameObject> storeBoxBadge;
  engine::Handle<engine::Text> storeBoxText;

  // The attention glow is shown: the region is full and calls the player.
  bool IsGlowActive() const { return glow && glow->active_self(); }
  void SetGlow(bool value);
  // Shows or hides the attention mark; showing it hides the store-box count.
  void SetActiveAttention(bool value);
  bool IsAttentionActive() const { return attention && attention->active_self(); }
  void SetStoreBoxCount(int count);
  void SetSelected(bool selected);
  bool IsSelected() const { return selected; }

 private:
  bool selected = false;
};
