#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The reward that pops up over the roulette's wheel and in the space store ship's popup: a panel fading in, the
// reward's picture and amount growing out of nothing, held a moment, then shrinking away again.
class RewardDisplay {
 public:
  // The image's alpha to `alpha`; the tween dies with the image.
  static engine::Tween FadeAlpha(engine::ui::Image& image, float alpha, float duration);
  // A reward offer's glows: those of its three lines light in turn (0, 1, 2, 1) and the chest's pulses, endlessly.
  static void StartOfferGlows(const std::vector<engine::Handle<engine::ui::Image>>& glows, engine::ui::Image* chestGlow,
                              engine::Sequence& lines, engine::Tween& chest);

  struct Widgets {
    engine::Handle<engine::ui::Image> background;
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::Text> text;
  };

  // Named "Reward", over `centre`, with its picture and text at scale 0; the panel starts in `color`.
  static Widgets Build(engine::RectTransform& window, engine::Vector2 centre, engine::Color color);
  // The picture and text grow in, the panel fades to `color`; `shown` runs after `holdSeconds` of real time.
  static engine::Sequence Show(engine::ui::Image* background, engine::ui::Image* image, engine::Text* text,
                               engine::Color color, float holdSeconds, std::function<void()> shown);
  // The panel fades to `color`, the picture and text shrink; `hidden` runs once the text has gone.
  static engine::Sequence Hide(engine::ui::Image* background, engine::ui::Image* image, engine::Text* text,
                               engine::Color color, std::function<void()> hidden);
};
