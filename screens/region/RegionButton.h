#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One button of the region row: the age's icon on a background that tells the region shown, a region visited
// and a region never shown (which glows), an attention mark when its region calls the player, and the count of
// bought store boxes waiting there.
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

  // The glow of a region never shown.
  bool IsGlowActive() const { return glow && glow->active_in_hierarchy(); }
  void SetGlow(bool value);
  // Shows or hides the attention mark; showing it hides the store-box count.
  void SetActiveAttention(bool value);
  bool IsAttentionActive() const { return attention && attention->active_self(); }
  // Hidden with 0 or while the attention mark shows.
  void SetStoreBoxCount(int count);
  bool IsStoreBoxCountShown() const { return storeBoxBadge && storeBoxBadge->active_self(); }
  void SetBackground(const std::optional<engine::Sprite>& sprite);
  void SetSelected(bool selected);
  bool IsSelected() const { return selected; }

 private:
  bool selected = false;
};
