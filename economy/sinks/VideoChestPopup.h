#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "economy/sinks/VideoOfferPopup.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

// A reward chest's offer (the main board's and the event worlds'): three prize lines, each with its icon and a
// glow that lights in turn, the chest in its pulsing glow; the result shows the prize's picture and amount.
class VideoChestPopup : public VideoOfferPopup {
 public:
  std::vector<engine::Handle<engine::Text>> mainRewardsTexts;
  std::vector<engine::Handle<engine::ui::Image>> rewardsGlows;
  engine::Handle<engine::ui::Image> chestGlow;
  engine::Handle<engine::Text> rewardText;

 protected:
  // The offer with the lines' icons, then the result; returns the result's rays.
  static engine::ui::Image* Fill(VideoChestPopup& popup, engine::RectTransform& window,
                                 const std::array<std::optional<engine::Sprite>, 3>& icons);
  // The lines' texts, the glows started, then the popup's show.
  void ShowOffer(const std::array<std::string, 3>& lines);
  void Disposing() override;

  // The lines' glows, endlessly.
  engine::Sequence animationEffects;
  engine::Tween chestGlowTween;
};
