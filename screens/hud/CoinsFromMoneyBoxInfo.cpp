/*
 * Builds the money box notice and plays its single animation. Create wires the text, rect and
 * canvas group into the handles of the notice but leaves it standing; the caller starts
 * StartAnimation, which leaves the movement to FloatAway and destroys the object afterwards.
 */
#include "screens/hud/CoinsFromMoneyBoxInfo.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void CoinsFromMoneyBoxInfo::StartAnimation() {
  // A handle is captured instead of this, because the object may go during the 2 s animation or
  // the 0.1 s delay after it; the check then finds it empty.
  engine::Handle<engine::GameObject> self = game_object()->handle();
  FloatAway(MoveTo, AnimationTime, [self] {
    engine::tweens::delayed_call(RemoveDelay, [self] {
      if (self) engine::Object::destroy(self.get());
    });
  });
}

CoinsFromMoneyBoxInfo* CoinsFromMoneyBoxInfo::Create(engine::Transform* parent) {
  auto* rect = engine::RectTransform::create("MoneyBoxInfo", parent);
  // Centred under the bar, clear of the capsule timer and the buttons at the screen's left; below the place it rises
  // to its end at -50.
  rect->set_anchors({0.5f, 1}, {0.5f, 1});
  rect->set_pivot({0.5f, 0.5f});
  rect->set_size({420, 90});
  rect->set_anchored_position({0, -170});
  auto* group = rect->game_object()->add_component<engine::CanvasGroup>();
  group->blocks_raycasts = false;
  auto* text = rect->game_object()->add_component<engine::Text>();
  text->font_size = 56;
  text->color = {1, 0.9f, 0.35f, 1};
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  text->raycast_target = false;
  auto* info = rect->game_object()->add_component<CoinsFromMoneyBoxInfo>();
  info->moneyValueText = engine::Handle<engine::Text>(text);
  info->rectTransform = engine::Handle<engine::RectTransform>(rect);
  info->canvasGroup = engine::Handle<engine::CanvasGroup>(group);
  return info;
}
