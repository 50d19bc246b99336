/*
 * Builds the reward window once as a template and steps through a list of rewards in it. Open
 * makes sure the template exists, opens the popup and hands it the list, and Init shows the first
 * entry. Each press of the button leads to NextReward, which moves currentIndex on and runs a
 * sequence that hides the old reward, swaps the content and brings the new one in. Callbacks hold
 * a Handle to the popup and test it first, since they may run after it is gone.
 */
#include "economy/store/TakeRewardsPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void TakeRewardsPopup::RegisterTemplate() {
  // Open calls this each time, so a template already registered is kept.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<TakeRewardsPopup>(
      TemplatePath, {800, 720}, [](TakeRewardsPopup& popup, engine::RectTransform& window) {
        engine::Handle<TakeRewardsPopup> self(&popup);
        PopupTemplates::AddText(window, "rewardsTitle", {0, 270}, {740, 100}, 52);
        popup.rewardImage =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(window, "Reward", {0, 60}, {240, 240}));
        popup.rewardText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Count", {0, -130}, {700, 90}, 56));
        PopupTemplates::AddButton(window, "rewardsNext", {0, -260},
                                  [self] {
                                    if (self) self->NextReward();
                                  })
            ->game_object()
            ->set_name("Next");
      });
}

TakeRewardsPopup* TakeRewardsPopup::Open(std::vector<RewardItem> rewards) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  TakeRewardsPopup* popup = popups->OpenPopup<TakeRewardsPopup>();
  if (popup) popup->Init(std::move(rewards));
  return popup;
}

void TakeRewardsPopup::Init(std::vector<RewardItem> rewards) {
  rewardsList = std::move(rewards);
  currentIndex = 0;
  // An empty list shows nothing, and the first press of the button then closes the popup.
  if (!rewardsList.empty()) ShowReward(0);
}

void TakeRewardsPopup::ShowReward(int index) {
  if (index < 0 || index >= static_cast<int>(rewardsList.size())) return;
  const RewardItem& reward = rewardsList[static_cast<std::size_t>(index)];
  if (rewardImage) rewardImage->sprite = reward.RewardSprite;
  if (rewardText) rewardText->set_text(reward.CountText);
}

void TakeRewardsPopup::SetTextAlpha(float alpha) {
  if (!rewardText) return;
  engine::Color color = rewardText->color;
  color.a = alpha;
  rewardText->color = color;
}

void TakeRewardsPopup::NextReward() {
  // Presses during a change are dropped, so currentIndex cannot move before the running sequence
  // has shown its reward.
  if (animationSequence.is_active()) return;
  ++currentIndex;
  // With three rewards, index 0 is shown at opening, two presses show 1 and 2, and the third makes
  // the index 3 and closes.
  if (currentIndex >= static_cast<int>(rewardsList.size())) {
    Close();
    return;
  }
  // Without both widgets there is nothing to animate, so the content changes at once.
  if (!rewardImage || !rewardText) {
    ShowReward(currentIndex);
    return;
  }
  namespace tw = engine::tweens;
  engine::Handle<TakeRewardsPopup> self(this);
  auto fade = [self](float to) {
    // The getter reads the text's current alpha, so the same helper serves both the fade out and
    // the fade in.
    return tw::to<float>([self] { return self && self->rewardText ? self->rewardText->color.a : 0.f; },
                         [self](float a) {
                           if (self) self->SetTextAlpha(a);
                         },
                         to, ChangeSeconds);
  };
  engine::Transform& picture = *rewardImage->transform();
  animationSequence = tw::sequence();
  // The content is swapped when the picture has shrunk to nothing, which hides the change.
  animationSequence.append(tw::scale(picture, 0.f, ChangeSeconds).on_complete([self] {
    if (self) self->ShowReward(self->currentIndex);
  }));
  // Joined to the shrink, so both run together; the two halves take 0.3 s each, 0.6 s in all.
  animationSequence.join(fade(0));
  animationSequence.append(tw::scale(picture, 1.f, ChangeSeconds));
  animationSequence.join(fade(1));
  animationSequence.with_target(game_object()->instance_id());
}

void TakeRewardsPopup::on_destroy() {
  // Stops a change still under way before the base class tears the popup down.
  animationSequence.kill();
  PlainPopup::on_destroy();
}
