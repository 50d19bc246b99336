#include "events/world/chest/VAChestEventPopup.h"

#include <string>

#include "core/PlayerData.h"
#include "economy/sinks/RewardDisplay.h"
#include "economy/sinks/VideoOfferButtons.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "ui/GameHelper.h"
#include "ui/Localizator.h"
#include "ui/art/ArtList.h"
#include "ui/helpers/PlainWidgets.h"
#include "ui/hud/RewardObjectsAnimation.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/PopupTemplates.h"

void VAChestEventPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<
      VAChestEventPopup>(TemplatePath, {900, 1180}, [](VAChestEventPopup& popup, engine::RectTransform& window) {
    engine::Handle<VAChestEventPopup> self(&popup);
    popup.backGround = engine::Handle<engine::ui::Image>(window.game_object()->get_component<engine::ui::Image>());
    engine::RectTransform* offer = VideoOfferButtons::Region(window, "MainRegion");
    PopupTemplates::AddText(*offer, "rewardChestTitle", {0, 500}, {820, 110}, 56);
    engine::ui::Image* glow = PopupTemplates::AddPicture(*offer, "ChestGlow", {0, 290}, {420, 420}, "ui/popup/rays");
    glow->set_alpha(0);
    popup.chestGlow = engine::Handle<engine::ui::Image>(glow);
    PopupTemplates::AddPicture(*offer, "Chest", {0, 290}, {260, 260}, "board/premium-box");
    popup.rewardSprites = {ArtList::GetSprite("ui/currency/amber"), ArtList::GetSprite("ui/currency/diamond")};
    const std::optional<engine::Sprite> icons[] = {popup.rewardSprites[0], popup.rewardSprites[1],
                                                   ArtList::GetSprite("board/store-box")};
    for (int i = 0; i < 3; ++i) {
      const float y = 60.f - 120.f * static_cast<float>(i);
      engine::ui::Image* lineGlow = PopupTemplates::AddPicture(*offer, ("Glow" + std::to_string(i)).c_str(), {-230, y},
                                                               {150, 150}, "effects/glow");
      lineGlow->color = {1, 0.85f, 0.3f, 0};
      popup.rewardsGlows.emplace_back(lineGlow);
      PopupTemplates::AddPicture(*offer, ("Icon" + std::to_string(i)).c_str(), {-230, y}, {100, 100})->sprite =
          icons[i];
      engine::Text* text = PlainWidgets::Text(*offer, "Line" + std::to_string(i), "", {90, y}, {540, 100}, 48);
      text->color = PopupTemplates::InkColor;
      text->alignment = engine::TextAlign::Left;
      popup.mainRewardsTexts.emplace_back(text);
    }
    VideoOfferButtons::Buttons buttons = VideoOfferButtons::Build(*offer, {-170, -440}, [self] {
      if (self) self->ShowVA();
    });
    popup.videoAdsButton = buttons.video;
    popup.waitAdsButton = buttons.wait;
    PopupTemplates::AddButton(
        *offer, "close", {170, -440},
        [self] {
          if (self) self->Cancel();
        },
        PopupTemplates::NoButtonArt)
        ->game_object()
        ->set_name("No");
    popup.mainRegion = offer->game_object()->handle();

    engine::RectTransform* result = VideoOfferButtons::Region(window, "RewardRegion");
    PopupTemplates::AddText(*result, "rewardChestDone", {0, 500}, {820, 110}, 56);
    engine::ui::Image* rays = PopupTemplates::AddPicture(*result, "Glow", {0, 150}, {520, 520}, "ui/popup/rays");
    popup.rewardGlow = engine::Handle<engine::RectTransform>(rays->rect_transform());
    popup.rewardImage =
        engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*result, "Reward", {0, 150}, {300, 300}));
    engine::Text* amount = PlainWidgets::Text(*result, "Amount", "", {0, -180}, {800, 120}, 72);
    amount->color = PopupTemplates::InkColor;
    popup.rewardText = engine::Handle<engine::Text>(amount);
    PopupTemplates::AddButton(*result, "ok", {0, -440},
                              [self] {
                                if (self) self->Close();
                              })
        ->game_object()
        ->set_name("Ok");
    result->game_object()->set_active(false);
    popup.rewardRegion = result->game_object()->handle();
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

VAChestEventPopup::Prize VAChestEventPopup::PrizeFor(int roll) {
  if (roll <= LastAmberRoll) return Prize::Amber;
  if (roll <= LastDiamondsRoll) return Prize::Diamonds;
  return Prize::Egg;
}

EventDataWrapper* VAChestEventPopup::Data() const {
  return GameEventSystem::GetGameEventDataAs<EventDataWrapper>(typeGameEvent);
}

void VAChestEventPopup::start() { CheckAds(); }

void VAChestEventPopup::CheckAds() {
  if (!prize) VideoOfferButtons::Check({videoAdsButton, waitAdsButton});
}

void VAChestEventPopup::Show() {
  EventDataWrapper* data = Data();
  const double x = (data ? data->GetAmberPerSecondValue() : 0) * 60;
  const std::string lines[] = {
      GameHelper::FormatPrice(MinAmberMinutes * x, true) + " - " + GameHelper::FormatPrice(MaxAmberMinutes * x, true),
      std::to_string(MinDiamonds) + " - " + std::to_string(MaxDiamonds), Localizator::Translate("creature")};
  for (std::size_t i = 0; i < mainRewardsTexts.size() && i < std::size(lines); ++i)
    if (mainRewardsTexts[i]) mainRewardsTexts[i]->set_text(lines[i]);
  RewardDisplay::StartOfferGlows(rewardsGlows, chestGlow.get(), animationEffects, chestGlowTween);
  PlainPopup::Show();
}

void VAChestEventPopup::ShowVA() {
  if (prize) return;
  engine::Handle<VAChestEventPopup> self(this);
  VideoOfferButtons::Play(
      typeAdWarning, false,
      [self] {
        if (self) self->Reward();
      },
      [self] {
        if (self) self->RewardVideoClosed();
      });
}

void VAChestEventPopup::RewardVideoClosed() {
  PlayerData::IsRewardShowing = false;
  CheckAds();
}

void VAChestEventPopup::Cancel() {
  RewardVideoClosed();
  Close();
}

void VAChestEventPopup::Reward() {
  if (prize) return;
  if (rewardRegion) rewardRegion->set_active(true);
  if (mainRegion) mainRegion->set_active(false);
  if (backGround) backGround->color = bgRewardColor;
  if (engine::RectTransform* rays = rewardGlow.get()) {
    rewardGlowTurn =
        engine::tweens::rotate_z(*rays->transform(), -360, 30).with_ease(engine::Ease::Linear).with_loops(-1);
    rewardGlowScale = engine::tweens::scale(*rays->transform(), 0.92f, 3)
                          .with_ease(engine::Ease::InOutSine)
                          .with_loops(-1, engine::LoopType::Yoyo);
  }
  engine::Random& random = engine::Random::instance();
  prize = PrizeFor(random.range(0, 101));
  EventDataWrapper* data = Data();
  EventWorldController* controller = GameEventSystem::GetGameEventControllerAs<EventWorldController>(typeGameEvent);
  std::function<void()> eggEffect;
  if (*prize == Prize::Egg) {
    if (controller && controller->createEggForVAChest) eggEffect = controller->createEggForVAChest();
    if (!eggEffect) {
      // No board to lay the egg on: the player still gets a prize.
      engine::Log::error("VAChestEventPopup: the world has no board for the chest's egg; amber is paid instead");
      prize = Prize::Amber;
    }
  }
  switch (*prize) {
    case Prize::Amber: {
      const int minutes = random.range(MinAmberMinutes, MaxAmberMinutes + 1);
      const double amount = (data ? data->GetAmberPerSecondValue() : 0) * 60 * minutes;
      if (data) data->AddAmber(amount, true);
      if (rewardImage) rewardImage->sprite = rewardSprites.empty() ? std::nullopt : rewardSprites[0];
      if (rewardText) rewardText->set_text("+" + GameHelper::FormatPrice(amount, true));
      if (RewardObjectsAnimation* flight = RewardObjectsAnimation::Create(transform()->parent())) {
        flight->Init(RewardObjectsAnimation::TypeReward::Amber, static_cast<int>(typeGameEvent));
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
      ClosedEvent.add([eggEffect](BasePopup*) { eggEffect(); });
      break;
    }
  }
}

void VAChestEventPopup::Disposing() {
  animationEffects.kill();
  chestGlowTween.kill();
  rewardGlowTurn.kill();
  rewardGlowScale.kill();
}
