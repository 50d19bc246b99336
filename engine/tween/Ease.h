#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
//
// Flash is our own curve for blinking effects: the value runs to the end and back
// kFlashCount times before it settles at the end, the swings damped so the curve never
// leaves 0..1. OutFlash swings widest at the start and calms towards the end, InFlash is
// its mirror (calm first, widest just before the end), InOutFlash plays InFlash over the
// first half and OutFlash over the second.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash, InOutFlash,
};

// Used by every tween that is not given one (merge moves, walks and glides rely on it).
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kFlashCount = 3;

// t is clamped to 0..1.
float evaluate_ease(Ease ease, float t);

// Names as data files write them: "Linear", "OutQuad", "InOutSine"...
std::string_view ease_name(Ease ease);
// Exact, case-sensitive match; nothing for an unknown name.
std::optional<Ease> ease_from_name(std::string_view name);

}  // namespace engine
