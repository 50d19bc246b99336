#pragma once

#include <functional>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

class WaitAdsButton;

// A box's popup after time away (the money box's, an event world's amber box's) whose x2 button doubles what it
// pays for a rewarded video, once; until a video is loaded a waiting button stands in the x2's place.
class X2VideoPopup : public BasePopup {
 public:
  static constexpr float X2FontGrowth = 1.5f;

  engine::Handle<engine::Text> coinText;
  engine::Color coinsColorX2{0.93f, 0.5f, 0.05f, 1};
  engine::Handle<engine::ui::Image> coinsImage;
  engine::Handle<engine::Button> videoButton;
  engine::Handle<engine::ui::Image> videoButtonImage;
  std::optional<engine::Sprite> videoButtonGreen;
  std::optional<engine::Sprite> videoButtonGray;
  engine::Handle<WaitAdsButton> waitAdsButton;

  // The x2 button ("X2": the video icon and "x2" on green), `onX2` on a tap, and the hidden waiting button at the
  // same place; returns the x2's frame.
  static engine::RectTransform* AddX2Buttons(X2VideoPopup& popup, engine::RectTransform& window,
                                             engine::Vector2 position, std::function<void()> onX2);

 protected:
  // The waiting button hides; a loaded video shows the x2, otherwise it shows once the waiting button hears of one.
  void CheckAds();
  void SetVideoButton(bool ready);
  // At start, and after a video that did not double the box: the waiting button looks for a video.
  void WaitForVideo(bool x2Used);
  // A video ended, watched or not: no reward runs any more, and a box not doubled offers the x2 again.
  void VideoEnded(bool x2Used);
  // The box is doubled: its amount grows in the x2 colour and the x2 goes.
  void ShowX2Used();
};
