#include "economy/sinks/VAChestPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/PlayerData.h"
#include "economy/sinks/RewardDisplay.h"
#include "economy/sinks/SinkRewards.h"
#include "economy/sinks/VideoOfferButtons.h"
#include "engine/core/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/GameHelper.h"
#include "ui/Localizator.h"
#include "ui/art/ArtList.h"
#include "ui/helpers/PlainWidgets.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/PopupTemplates.h"

namespace {
int OpenedCreatures() {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  return planet ? planet->PlanetProgressData->GetNumberOpenedCreatures() : 0;
}

// The buttons the offer keeps between its checks.
VideoOfferButtons::Buttons ButtonsOf(const VAChestPopup& popup) { return {popup.videoButton, popup.waitAdsButton}; }
}  // namespace

void VAChestPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<
      VAChestPopup>(TemplatePath, {900, 1180}, [](VAChestPopup& popup, engine::RectTransform& window) {
    engine::Handle<VAChestPopup> self(&popup);
    engine::RectTransform* offer = VideoOfferButtons::Region(window, "MainRegion");
    PopupTemplates::AddText(*offer, "rewardChestTitle", {0, 500}, {820, 110}, 56);
    engine::ui::Image* glow = PopupTemplates::AddPicture(*offer, "ChestGlow", {0, 290}, {420, 420}, "ui/popup/rays");
    glow->set_alpha(0);
    popup.chestGlow = engine::Handle<engine::ui::Image>(glow);
    PopupTemplates::AddPicture(*offer, "Chest", {0, 290}, {260, 260}, "board/premium-box");
    const std::optional<engine::Sprite> icons[] = {SinkRewards::CoinStackSprite(), SinkRewards::DiamondSprite(),
                                                   ArtList::GetSprite("board/store-box")};
    for (int i = 0; i < 3; ++i) {
      const float y = 60.f - 120.f * static_cast<float>(i);
      engine::ui::Image* lineGlow = PopupTemplates::AddPicture(*offer, ("Glow" + std::to_string(i)).c_str(), {-230, y},
                                                               {150, 150}, "effects/glow");
      lineGlow->color = {1, 0.85f, 0.3f, 0};
      popup.rewardsGlows.emplace_back(lineGlow);
      engine::ui::Image* icon =
          PopupTemplates::AddPicture(*offer, ("Icon" + std::to_string(i)).c_str(), {-230, y}, {100, 100});
      icon->sprite = icons[i];
      engine::Text* text = PlainWidgets::Text(*offer, "Line" + std::to_string(i), "", {90, y}, {540, 100}, 48);
      text->color = PopupTemplates::InkColor;
      text->alignment = engine::TextAlign::Left;
      popup.mainRewardsTexts.emplace_back(text);
    }
    VideoOfferButtons::Buttons buttons = VideoOfferButtons::Build(*offer, {-170, -440}, [self] {
      if (self) self->ShowVA();
    });
    popup.videoButton = buttons.video;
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
    PopupTemplates::AddPicture(*result, "Glow", {0, 150}, {520, 520}, "ui/popup/rays");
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

VAChestPopup* VAChestPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<VAChestPopup>();
}

std::array<std::string, 3> VAChestPopup::OfferLines(double income, int maxId, int opened) {
  const int a = std::min(maxId, opened);
  const int b = std::min(maxId - 2, std::max(0, a - 4));
  return {GameHelper::FormatPrice(income * 60, true) + " - " + GameHelper::FormatPrice(income * 60 * 5, true),
          // The roll gives one to three diamonds.
          "1 - 3",
          Localizator::Translate("creature") + " " + std::to_string(b) + "-" + std::to_string(b + 3) + " " +
              Localizator::Translate("level_short")};
}

void VAChestPopup::Show() {
  const auto lines = OfferLines(SinkRewards::Income(), GameHelper::GetMaxCreatureId(), OpenedCreatures());
  for (std::size_t i = 0; i < mainRewardsTexts.size() && i < lines.size(); ++i)
    if (mainRewardsTexts[i]) mainRewardsTexts[i]->set_text(lines[i]);
  StartEffects();
  BasePopup::Show();
}

void VAChestPopup::start() { VideoCheck(); }

void VAChestPopup::StartEffects() {
  RewardDisplay::StartOfferGlows(rewardsGlows, chestGlow.get(), animationEffects, chestGlowTween);
}

void VAChestPopup::VideoCheck() {
  if (!rewarded) VideoOfferButtons::Check(ButtonsOf(*this));
}

void VAChestPopup::ShowVA() {
  if (rewarded) return;
  engine::Handle<VAChestPopup> self(this);
  VideoOfferButtons::Play(
      typeAdWarning, false,
      [self] {
        if (self) self->GiveReward();
      },
      [self] {
        if (self) self->VideoClosed();
      });
}

void VAChestPopup::VideoClosed() {
  PlayerData::IsRewardShowing = false;
  VideoCheck();
}

void VAChestPopup::Cancel() {
  VideoClosed();
  Close();
}

void VAChestPopup::GiveReward() {
  if (rewarded) return;
  rewarded = true;
  if (rewardRegion) rewardRegion->set_active(true);
  if (mainRegion) mainRegion->set_active(false);
  const RewardItem line = SinkRewards::Grant(SinkRewards::Roll(), SinkRewards::Payer::RewardChest);
  if (rewardImage) rewardImage->sprite = line.RewardSprite;
  if (rewardText) rewardText->set_text(line.CountText);
}

void VAChestPopup::Disposing() {
  animationEffects.kill();
  chestGlowTween.kill();
}
