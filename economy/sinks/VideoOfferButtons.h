#pragma once

#include <functional>

#include "core/data/TypeAdWarning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/WaitAdsButton.h"

// The video button of an offer and the waiting button that stands in for it until a video is loaded (the reward
// chest's and the creature upgrade's offers).
class VideoOfferButtons {
 public:
  struct Buttons {
    engine::Handle<engine::GameObject> video;
    engine::Handle<WaitAdsButton> wait;
  };

  // "Video" and "WaitAds" at the same place.
  static Buttons Build(engine::RectTransform& parent, engine::Vector2 position, std::function<void()> onVideo);
  // A loaded video shows the video button; otherwise the waiting button shows and checks, and brings the video
  // button back once a video is there. Run again when the popup starts: the check runs only on screen.
  static void Check(const Buttons& buttons);
  // The offer's video: no quota and no first-time warning; watched to the end it grants, records and counts.
  // Nothing without a loaded video or while another reward runs.
  static void Play(TypeAdWarning key, bool savesToCloud, std::function<void()> grant, std::function<void()> closed);
  // A region of an offer popup (the offer, the result) stretched over its window.
  static engine::RectTransform* Region(engine::RectTransform& window, const char* name);
};
