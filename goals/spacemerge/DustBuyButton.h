#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace SpaceMergeMinigame {

// The button that buys a nebula's dust; what it costs and gives is the minigame's.
class DustBuyButton : public engine::Component {
  ENGINE_COMPONENT(DustBuyButton, "SpaceMergeMinigame.DustBuyButton")

 public:
  std::vector<std::optional<engine::Sprite>> stateSprites;
  engine::Handle<engine::ui::Image> buttonImage;
  engine::Handle<engine::Text> capacityText;
  engine::Handle<engine::Text> timeText;

  void SetNebulaIndex(int value) { index = value; }
  int NebulaIndex() const { return index; }
  void SetActive(bool value);
  void SetBuyCallback(std::function<void()> callback) { onBuyCallback = std::move(callback); }
  void ForceBuy();
  // Left to the minigame.
  void Refresh() {}
  void OnClick() {}

 private:
  std::function<void()> onBuyCallback;
  int index = 0;
};

}  // namespace SpaceMergeMinigame
