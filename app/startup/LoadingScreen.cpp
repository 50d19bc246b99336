/*
 * Assembles the loading screen in code, from the backdrop up to the dots, and sets up the effect
 * components that move it. Siblings created later are drawn over earlier ones, so the order of the
 * blocks is the order of the layers. Nothing here advances the percentage: the caller receives the
 * text and drives it.
 */
#include "app/startup/LoadingScreen.h"

#include "app/startup/LoadingAnimateScript.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "kit/art/ArtList.h"
#include "kit/effects/ImageAlphaChanging.h"
#include "kit/effects/PositionYCycleChanging.h"
#include "kit/effects/SlowUIRotator.h"
#include "kit/effects/SlowUITileAnimator.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/screen/ScreenRelatedScaleSize.h"
#include "kit/widgets/CopyTextScript.h"

namespace {

// The rays and the planet share this point, so the light stays centred behind the planet if it is
// moved.
constexpr engine::Vector2 kPlanetAt{0, 180};

// The text box fills the parent and is then shifted by the offset. The line and its shadow differ
// only in offset and colour, so their letters match.
engine::Text* CounterText(engine::Transform& parent, const char* name, engine::Vector2 offset, engine::Color colour) {
  auto* rect = engine::RectTransform::create(name, &parent);
  rect->stretch();
  rect->set_anchored_position(offset);
  auto* text = rect->game_object()->add_component<engine::Text>();
  text->font_size = 40;
  text->color = colour;
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  return text;
}

}  // namespace

engine::Text* LoadingScreen::Build() {
  auto* canvas = engine::RectTransform::create("LoadingCanvas");
  canvas->game_object()->add_component<engine::Canvas>();
  engine::Transform& root = *canvas->transform();

  auto* backdrop = engine::RectTransform::create("Backdrop", &root);
  backdrop->stretch();
  auto* space = backdrop->game_object()->add_component<engine::ui::Image>();
  space->sprite = ArtList::GetSprite("ui/hud/space-background");
  space->raycast_target = false;

  auto* stars = engine::RectTransform::create("Stars", &root);
  stars->stretch();
  auto* field = stars->game_object()->add_component<engine::RawImage>();
  // A RawImage takes a bare texture, so the sprite is looked up only for that. If there is none,
  // the field is left without a texture.
  if (auto sprite = ArtList::GetSprite("ui/hud/loading-stars")) field->texture = sprite->texture;
  // Half the texture's width is spread over the whole screen.
  field->uv_rect = {0, 0, 0.5f, 1};
  field->raycast_target = false;
  stars->game_object()->add_component<SlowUITileAnimator>()->speed = 0.02f;

  engine::ui::Image* rays =
      PlainWidgets::Picture(*PlainWidgets::Part("Rays", &root, kPlanetAt, {620, 620}), "ui/popup/rays");
  rays->game_object()->add_component<SlowUIRotator>();
  auto* glow = rays->game_object()->add_component<ImageAlphaChanging>();
  glow->fromAlpha = 0.35f;
  glow->toAlpha = 0.85f;
  glow->time = 1.2f;
  glow->easy = engine::Ease::InOutSine;

  engine::ui::Image* planet =
      PlainWidgets::Picture(*PlainWidgets::Part("Planet", &root, kPlanetAt, {256, 256}), "planets/planet_0");
  planet->game_object()->add_component<ScreenRelatedScaleSize>();
  auto* bob = planet->game_object()->add_component<PositionYCycleChanging>();
  bob->range = 12;
  bob->time = 1.4f;

  // The shadow first, so the line is drawn over it.
  engine::Text* shadow = CounterText(root, "TextShadow", {3, -3}, {0, 0, 0, 0.55f});
  // The caller gets only this text, so the shadow relies on the copy script for its words.
  engine::Text* text = CounterText(root, "Text", {0, 0}, engine::Color::white());
  auto* copy = text->game_object()->add_component<CopyTextScript>();
  copy->mytext = engine::Handle<engine::Text>(text);
  copy->CopyToText = engine::Handle<engine::Text>(shadow);

  auto* dots = engine::RectTransform::create("Dots", &root);
  dots->set_size({DotCount * 44.f, 40});
  dots->set_anchored_position({0, -70});
  // The script is added before its settings and images are filled in; this works because a scene's
  // objects wake only once it is all built. At DotSpeed 4 a dot starts about every 0.125 s and
  // repeats every 0.5 s, so the fifth keeps time with the first.
  auto* pulse = dots->game_object()->add_component<LoadingAnimateScript>();
  pulse->speed = DotSpeed;
  pulse->clearColor = {1, 1, 1, DotRestAlpha};
  for (int i = 0; i < DotCount; ++i) {
    // Centres the row on its parent: five dots sit at -88, -44, 0, 44 and 88. The spacing of 44
    // leaves 8 units between dots 36 wide and must match the row width set above.
    const float x = (static_cast<float>(i) - (DotCount - 1) / 2.f) * 44;
    engine::ui::Image* dot =
        PlainWidgets::Picture(*PlainWidgets::Part("Dot", &*dots->transform(), {x, 0}, {36, 36}), "effects/sparkle");
    // Starts the dot at the pulse's rest colour, so it does not show at full brightness before its
    // first fade.
    dot->color = pulse->clearColor;
    pulse->images.emplace_back(dot);
  }
  return text;
}
