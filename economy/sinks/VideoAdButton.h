#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/TypeAdWarning.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlayerVideoAdsDataWrapper;

// A video button that shows its placement's availability: the available look, or the waiting look with the
// time until the next video (hours and minutes above an hour, minutes and seconds below).
class VideoAdButton : public engine::Component {
  ENGINE_COMPONENT(VideoAdButton, "Tools.VideoAdButton")

 public:
  static constexpr double HourFormAbove = 3600;

  TypeAdWarning videoAdType = TypeAdWarning::Mission;
  engine::Handle<engine::GameObject> activeRegion;
  engine::Handle<engine::GameObject> inactiveRegion;
  engine::Handle<engine::Text> timerText;
  engine::Handle<engine::ui::Image> buttonImage;
  // The available picture, then the waiting one.
  std::vector<std::optional<engine::Sprite>> stateSprites;

  // The countdown's text for that many seconds left.
  static std::string TimerString(double seconds);

  void Initialize();
  void Refresh();
  bool IsAvailable() const { return isAvailable; }

  void update() override;

 private:
  PlayerVideoAdsDataWrapper* model = nullptr;
  bool isAvailable = false;
};
