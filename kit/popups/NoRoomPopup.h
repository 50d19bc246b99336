#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/INoRoomData.h"
#include "kit/popups/PlainPopup.h"

// The region a merged or bought creature would go to is full: the popup shows the creature and "16/16".
class NoRoomPopup : public PlainPopup {
  ENGINE_COMPONENT(NoRoomPopup, "GuiScripts.Popups.NoRoomPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NoRoomPopup";
  static void RegisterTemplate();
  static constexpr int Capacity = 16;

  std::vector<engine::Handle<engine::ui::Image>> catImages;
  engine::Handle<engine::Text> descriptionText;
  engine::Handle<engine::Text> countText;

  void SetData(const INoRoomData& noRoomData);

  // For the creature the data shows, whose region is full; one at a time.
  static void Open(const INoRoomData& noRoomData);
};
