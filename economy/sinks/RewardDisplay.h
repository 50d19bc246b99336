#pragma once

#include <functional>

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
