/*
 * Shows what the chest may hold, then draws and pays one prize. Open registers the template, opens
 * the popup and gives it the world's type; Show prints the ranges, and Reward, reached through
 * GivePrize, draws, pays and displays the result. Amber and diamonds are credited at once, while
 * the egg and the flying amber pieces wait for ClosedEvent. The stored prize also marks the
 * payment as made.
 */
#include "events/world/chest/VAChestEventPopup.h"

#include <string>

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "economy/RewardObjectsAnimation.h"

void VAChestEventPopup::RegisterTemplate() {
  // Open calls this each time, so a template already registered is kept.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<VAChestEventPopup>(
      TemplatePath, {900, 1180}, [](VAChestEventPopup& popup, engine::RectTransform& window) {
        popup.backGround = engine::Handle<engine::ui::Image>(window.game_object()->get_component<engine::ui::Image>());
        popup.rewardSprites = {ArtList::GetSprite("ui/currency/amber"), ArtList::GetSprite("ui/currency/diamond")};
        engine::ui::Image* rays =
            Fill(popup, window, {popup.rewardSprites[0], popup.rewardSprites[1], ArtList::GetSprite("board/store-box")});
        popup.rewardGlow = engine::Handle<engine::RectTransform>(rays->rect_transform());
      });
}

VAChestEventPopup* VAChestEventPopup::Open(TypeGameEvent type) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<VAChestEventPopup>();
  if (popup) popup->SetData(type);
  return popup;
}

// The limits are inclusive. Of the 101 possible rolls, 75 give amber, 20 diamonds and 6 an egg, so
// the egg comes up in about 6 of 100 draws.
VAChestEventPopup::Prize VAChestEventPopup::PrizeFor(int roll) {
  if (roll <= LastAmberRoll) return Prize::Amber;
  if (roll <= LastDiamondsRoll) return Prize::Diamonds;
  return Prize::Egg;
}

EventDataWrapper* VAChestEventPopup::Data() const {
  return GameEventSystem::GetGameEventDataAs<EventDataWrapper>(typeGameEvent);
}

void VAChestEventPopup::Show() {
  EventDataWrapper* data = Data();
  // Amber per minute: an income of 2 a second gives 120, shown as a range of 480 to 960. Without
  // the world's data the range is zero.
  const double x = (data ? data->GetAmberPerSecondValue() : 0) * 60;
  ShowOffer({GameHelper::FormatPrice(MinAmberMinutes * x, true) + " - " +
                 GameHelper::FormatPrice(MaxAmberMinutes * x, true),
             std::to_string(MinDiamonds) + " - " + std::to_string(MaxDiamonds), Localizator::Translate("creature")});
}

void VAChestEventPopup::Reward() {
  // A second call would pay again, so a prize already drawn ends it.
  if (prize) return;
  rewarded = true;
  ShowResult();
  if (backGround) backGround->color = bgRewardColor;
  if (engine::RectTransform* rays = rewardGlow.get()) {
    rewardGlowTurn =
        engine::tweens::rotate_z(*rays->transform(), -360, 30).with_ease(engine::Ease::Linear).with_loops(-1);
    rewardGlowScale = engine::tweens::scale(*rays->transform(), 0.92f, 3)
                          .with_ease(engine::Ease::InOutSine)
                          .with_loops(-1, engine::LoopType::Yoyo);
  }
  engine::Random& random = engine::Random::instance();
  // The upper end of range is excluded, hence 101 for a roll of 0 to 100; the + 1 in the draws
  // below has the same reason.
  prize = PrizeFor(random.range(0, 101));
  EventDataWrapper* data = Data();
  EventWorldController* controller = GameEventSystem::GetGameEventControllerAs<EventWorldController>(typeGameEvent);
  std::function<void()> eggEffect;
  if (*prize == Prize::Egg) {
    // The controller prepares the egg now and returns the step that lays it, which runs when the
    // popup closes. Either part may be empty.
    if (controller && controller->createEggForVAChest) eggEffect = controller->createEggForVAChest();
    if (!eggEffect) {
      // No board to lay the egg on: the player still gets a prize.
      engine::Log::error("VAChestEventPopup: the world has no board for the chest's egg; amber is paid instead");
      // Changed before the switch, so the amber branch pays and GetPrize reports what the player
      // really got.
      prize = Prize::Amber;
    }
  }
  switch (*prize) {
    case Prize::Amber: {
      const int minutes = random.range(MinAmberMinutes, MaxAmberMinutes + 1);
      // At 2 amber a second, a draw of 6 minutes pays 720. The minutes are whole, so the amount is
      // one of five steps within the range shown.
      const double amount = (data ? data->GetAmberPerSecondValue() : 0) * 60 * minutes;
      if (data) data->AddAmber(amount, true);
      if (rewardImage) rewardImage->sprite = rewardSprites.empty() ? std::nullopt : rewardSprites[0];
      if (rewardText) rewardText->set_text("+" + GameHelper::FormatPrice(amount, true));
      // Created under the popup's parent, not the popup, so the pieces can still fly after the
      // window has gone.
      if (RewardObjectsAnimation* flight = RewardObjectsAnimation::Create(transform()->parent())) {
        flight->Init(RewardObjectsAnimation::TypeReward::Amber, static_cast<int>(typeGameEvent));
        // The pieces may be destroyed before the popup closes, so the handler keeps a handle and
        // checks it.
        engine::Handle<RewardObjectsAnimation> pieces(flight);
        ClosedEvent.add([pieces](BasePopup*) {
          if (pieces) pieces->MoveObjects();
        });
      }
      break;
    }
    case Prize::Diamonds: {
      const int diamonds = random.range(MinDiamonds, MaxDiamonds + 1);
      if (rewardImage) rewardImage->sprite = rewardSprites.size() > 1 ? rewardSprites[1] : std::nullopt;
      if (rewardText) rewardText->set_text("+" + std::to_string(diamonds));
      if (PlayerData::DataResources) {
        PlayerData::DataResources->AddMoney(diamonds, TypeMoney::Diamond, true);
        PlayerData::DataResources->AddDiamondsInSafe(diamonds);
      }
      break;
    }
    case Prize::Egg: {
      std::shared_ptr<EventAssetsDB> art = EventAssetsDB::Current();
      if (rewardImage && art) rewardImage->sprite = art->GetAssetByName("Bubble");
      if (rewardText) rewardText->set_text("+1");
      // The effect cannot be empty here, because an egg without one was turned into amber above.
      ClosedEvent.add([eggEffect](BasePopup*) { eggEffect(); });
      break;
    }
  }
}

// The glow's turn and pulse loop without end, so they must be killed before their target goes.
void VAChestEventPopup::Disposing() {
  VideoChestPopup::Disposing();
  rewardGlowTurn.kill();
  rewardGlowScale.kill();
}
