#include "events/world/hud/ScoreValueChangedInfoObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void ScoreValueChangedInfoObject::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  engine::Templates::register_template(TemplatePath, [](engine::GameObject& root) {
    root.set_name("ScoreChanged");
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_anchors({0.5f, 1}, {0.5f, 1});
    rect->set_size({360, 70});
    auto* group = root.add_component<engine::CanvasGroup>();
    group->blocks_raycasts = false;
    auto* text = root.add_component<engine::Text>();
    text->font_size = 50;
    text->color = {0.55f, 1, 0.45f, 1};
    text->alignment = engine::TextAlign::Center;
    text->vertical_alignment = engine::TextVerticalAlign::Middle;
    text->wrap = false;
    text->raycast_target = false;
    auto* info = root.add_component<ScoreValueChangedInfoObject>();
    info->moneyValueText = engine::Handle<engine::Text>(text);
    info->rectTransform = engine::Handle<engine::RectTransform>(rect);
    info->canvasGroup = engine::Handle<engine::CanvasGroup>(group);
  });
}

void ScoreValueChangedInfoObject::StartAnimation() {
  game_object()->set_active(true);
  if (rectTransform) rectTransform->set_anchored_position({rectTransform->anchored_position().x, 0});
  if (canvasGroup) canvasGroup->set_alpha(1);
  engine::Handle<engine::GameObject> self = game_object()->handle();
  Floating floating = FloatAway(MoveTo, AnimationTime, [self] {
    if (self) self->set_active(false);
  });
  move = floating.move;
  fade = floating.fade;
}

void ScoreValueChangedInfoObject::StopAnimation() {
  move.kill();
  // Completing the fade hides the text, back to its pool.
  fade.kill(true);
}
