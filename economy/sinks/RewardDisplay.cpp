/*
 * Builds the tweens that make a reward appear and vanish, and the idle glows of an offer. Build
 * leaves the picture and text at scale 0, Show grows them and Hide shrinks them back, so the same
 * widgets can go through both again and again. The class keeps no state: callers hold the returned
 * tweens and sequences and kill them.
 */
#include "economy/sinks/RewardDisplay.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"

namespace {
// Blends all four channels, read and written through a handle, so a destroyed image ends the tween
// instead of being touched.
engine::Tween FadeTo(engine::ui::Image& image, engine::Color end, float duration) {
  engine::Handle<engine::ui::Image> h(&image);
  return engine::tweens::to<engine::Color>([h] { return h ? h->color : engine::Color{}; },
                                           [h](engine::Color c) {
                                             if (h) h->color = c;
                                           },
                                           end, duration)
      .alive_while([h] { return bool(h); });
}

void SetScale(engine::Component* widget, float scale) {
  if (widget) widget->transform()->set_local_scale({scale, scale, 1});
}
}  // namespace

void RewardDisplay::StartOfferGlows(const std::vector<engine::Handle<engine::ui::Image>>& glows,
                                    engine::ui::Image* chestGlow, engine::Sequence& lines, engine::Tween& chest) {
  // The old loops go first, as both run without end and would otherwise fight the new ones over
  // the same alphas.
  lines.kill();
  chest.kill();
  lines = engine::tweens::sequence();
  // The middle line comes twice so that the light runs there and back. Each entry takes a second,
  // 0.5 up and 0.5 down: three glows make a loop of 4 seconds, while two glows give 0, 1, 1 and 3
  // seconds.
  for (int index : {0, 1, 2, 1}) {
    if (index >= static_cast<int>(glows.size()) || !glows[static_cast<std::size_t>(index)]) continue;
    engine::ui::Image& glow = *glows[static_cast<std::size_t>(index)];
    lines.append(FadeAlpha(glow, 1, 0.5f)).append(FadeAlpha(glow, 0, 0.5f));
  }
  lines.with_loops(-1);
  if (chestGlow)
    chest = FadeAlpha(*chestGlow, 1, 1.5f).with_ease(engine::Ease::InOutSine).with_loops(-1, engine::LoopType::Yoyo);
}

engine::Tween RewardDisplay::FadeAlpha(engine::ui::Image& image, float alpha, float duration) {
  engine::Handle<engine::ui::Image> h(&image);
  return engine::tweens::to<float>([h] { return h ? h->alpha() : 0.f; },
                                   [h](float a) {
                                     if (h) h->set_alpha(a);
                                   },
                                   alpha, duration)
      .alive_while([h] { return bool(h); });
}

RewardDisplay::Widgets RewardDisplay::Build(engine::RectTransform& window, engine::Vector2 centre,
                                            engine::Color color) {
  Widgets widgets;
  auto* panel = engine::RectTransform::create("Reward", window.transform());
  panel->set_size({560, 460});
  panel->set_anchored_position(centre);
  auto* background = panel->game_object()->add_component<engine::ui::Image>();
  background->sprite = ArtList::GetSprite("ui/popup/panel-inner");
  background->type = engine::ui::Image::Type::Sliced;
  background->color = color;
  // Lets taps through to whatever lies under the panel.
  background->raycast_target = false;
  widgets.background = engine::Handle<engine::ui::Image>(background);
  engine::ui::Image* image = PopupTemplates::AddPicture(*panel, "RewardImage", {0, 60}, {240, 240});
  SetScale(image, 0);
  widgets.image = engine::Handle<engine::ui::Image>(image);
  engine::Text* text = PlainWidgets::Text(*panel, "RewardText", "", {0, -140}, {540, 110}, 64);
  SetScale(text, 0);
  widgets.text = engine::Handle<engine::Text>(text);
  return widgets;
}

engine::Sequence RewardDisplay::Show(engine::ui::Image* background, engine::ui::Image* image, engine::Text* text,
                                     engine::Color color, float holdSeconds, std::function<void()> shown) {
  // Times count from the start: the panel fades until 0.8, the picture grows from 0.7 to 1.7 and
  // the text from 0.8 to 1.8. A holdSeconds below 1.8 would therefore call shown before the text
  // has its full size.
  engine::Sequence show = engine::tweens::sequence();
  if (background) {
    // The same red, green and blue with alpha 0, so the fade changes only the opacity.
    engine::Color clear = color;
    clear.a = 0;
    background->color = clear;
    show.insert(0, FadeTo(*background, color, 0.8f));
  }
  if (image) {
    SetScale(image, 0);
    show.insert(0.7f, engine::tweens::scale(*image->transform(), 1, 1).with_ease(engine::Ease::OutElastic));
  }
  if (text) {
    SetScale(text, 0);
    show.insert(0.8f, engine::tweens::scale(*text->transform(), 1, 1).with_ease(engine::Ease::OutElastic));
  }
  // The hold counts in real time, as the whole show does.
  show.insert_callback(holdSeconds, std::move(shown));
  show.real_time();
  return show;
}

engine::Sequence RewardDisplay::Hide(engine::ui::Image* background, engine::ui::Image* image, engine::Text* text,
                                     engine::Color color, std::function<void()> hidden) {
  // The panel goes last: the picture shrinks until 1, the text from 0.1 to 1.1, and the panel
  // fades from 0.7 to 1.5. So hidden runs with 0.4 seconds of that fade still to come.
  engine::Sequence hide = engine::tweens::sequence();
  if (background) hide.insert(0.7f, FadeTo(*background, color, 0.8f));
  if (image) hide.insert(0, engine::tweens::scale(*image->transform(), 0, 1).with_ease(engine::Ease::InElastic));
  if (text) hide.insert(0.1f, engine::tweens::scale(*text->transform(), 0, 1).with_ease(engine::Ease::InElastic));
  hide.insert_callback(1.1f, std::move(hidden));
  hide.real_time();
  return hide;
}
