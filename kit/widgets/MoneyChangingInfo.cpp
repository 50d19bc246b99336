/*
 * Shows a gained amount and floats it away: FloatAway starts a move and a fade of equal length and
 * returns both tweens to the caller.
 */
#include "kit/widgets/MoneyChangingInfo.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void MoneyChangingInfo::SetMoneyValueText(const std::string& value) {
  if (moneyValueText) moneyValueText->set_text("+" + value);
}

MoneyChangingInfo::Floating MoneyChangingInfo::FloatAway(float y, float seconds, std::function<void()> faded) {
  // The tweens capture handles, not this component, so a step that finds its target destroyed does
  // nothing.
  engine::Handle<engine::RectTransform> place = rectTransform;
  engine::Handle<engine::CanvasGroup> fader = canvasGroup;
  engine::Handle<engine::GameObject> self = game_object()->handle();
  auto alive = [self] { return static_cast<bool>(self); };
  Floating floating;
  // Only y is tweened; x is read again at each step, so a sideways move made meanwhile is kept.
  floating.move = engine::tweens::to<float>([place] { return place ? place->anchored_position().y : 0.f; },
                                            [place](float to) {
                                              if (place)
                                                place->set_anchored_position({place->anchored_position().x, to});
                                            },
                                            y, seconds)
                      .with_ease(engine::Ease::Linear)
                      .alive_while(alive);
  // InQuint holds the fade back: halfway through, only 0.5 to the fifth power, about 3%, of the
  // alpha is gone.
  floating.fade = engine::tweens::to<float>([fader] { return fader ? fader->get_alpha() : 0.f; },
                                            [fader](float a) {
                                              if (fader) fader->set_alpha(a);
                                            },
                                            0.f, seconds)
                      .with_ease(engine::Ease::InQuint)
                      .alive_while(alive)
                      .on_complete(std::move(faded));
  return floating;
}
