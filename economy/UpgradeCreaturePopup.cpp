#include "economy/UpgradeCreaturePopup.h"

#include <utility>

#include "board/Cat.h"
#include "board/CatsLifeZone.h"
#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/data/TypeAdWarning.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "services/QorvexaLocator.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/PopupTemplates.h"

namespace {
constexpr TypeAdWarning kPlacement = TypeAdWarning::UpgradeNewCreature;

bool VideoLoaded() {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  return ads && ads->IsRewardedVideoLoaded();
}

TypeRace CurrentRace() {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  return planet ? planet->PlanetProgressData->ActualRace() : TypeRace{};
}

engine::ui::Image* AddPicture(engine::RectTransform& parent, const char* name, engine::Vector2 position, float size) {
  return PopupTemplates::AddPicture(parent, name, position, {size, size});
}

engine::RectTransform* AddRegion(engine::RectTransform& window, const char* name) {
  auto* region = engine::RectTransform::create(name, window.transform());
  region->stretch();
  return region;
}
}  // namespace

void UpgradeCreaturePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<UpgradeCreaturePopup>(
      TemplatePath, {900, 860}, [](UpgradeCreaturePopup& popup, engine::RectTransform& window) {
        engine::Handle<UpgradeCreaturePopup> self(&popup);
        engine::RectTransform* offer = AddRegion(window, "MainRegion");
        PopupTemplates::AddText(*offer, "upgradeCreatureTitle", {0, 320}, {840, 110}, 50);
        popup.currentCreature = engine::Handle<engine::ui::Image>(AddPicture(*offer, "Current", {-220, 80}, 260));
        PopupTemplates::AddPicture(*offer, "Arrow", {0, 80}, {110, 110}, "ui/icons/plus");
        popup.upgradedCreature = engine::Handle<engine::ui::Image>(AddPicture(*offer, "Upgraded", {220, 80}, 300));
        engine::Button* video = PopupTemplates::AddButton(*offer, "watchAds", {-170, -280}, [self] {
          if (self) self->ShowVA();
        });
        video->game_object()->set_name("Video");
        popup.videoAdsButton = video->game_object()->handle();
        engine::Text* waiting = PopupTemplates::AddText(*offer, "waitingForVideo", {-170, -280}, {320, 110}, 36);
        waiting->game_object()->set_name("WaitAds");
        popup.waitAdsButton = waiting->game_object()->handle();
        PopupTemplates::AddButton(
            *offer, "close", {170, -280},
            [self] {
              if (self) self->Cancel();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("No");
        popup.mainRegion = offer->game_object()->handle();

        engine::RectTransform* reward = AddRegion(window, "RewardRegion");
        PopupTemplates::AddText(*reward, "upgradeCreatureDone", {0, 320}, {840, 110}, 50);
        PopupTemplates::AddPicture(*reward, "Glow", {0, 60}, {460, 460}, "ui/popup/rays");
        popup.rewardImage = engine::Handle<engine::ui::Image>(AddPicture(*reward, "Reward", {0, 60}, 320));
        PopupTemplates::AddButton(*reward, "ok", {0, -280},
                                  [self] {
                                    if (self) self->ClosePopup();
                                  })
            ->game_object()
            ->set_name("Ok");
        reward->game_object()->set_active(false);
        popup.rewardRegion = reward->game_object()->handle();
      });
}

UpgradeCreaturePopup* UpgradeCreaturePopup::Open(Cat& creature, std::function<void()> onClosed) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<UpgradeCreaturePopup>();
  popup->SetCreature(creature);
  if (onClosed) popup->ClosedEvent.add([onClosed = std::move(onClosed)](BasePopup*) { onClosed(); });
  return popup;
}

void UpgradeCreaturePopup::SetCreature(Cat& cat) {
  creature = engine::Handle<Cat>(&cat);
  const TypeRace race = CurrentRace();
  if (currentCreature) currentCreature->sprite = CreaturesDB::GetSpriteOfCreature(cat.GetId(), race);
  if (upgradedCreature) upgradedCreature->sprite = CreaturesDB::GetSpriteOfCreature(cat.GetId() + 1, race);
}

void UpgradeCreaturePopup::VideoCheck() {
  const bool loaded = VideoLoaded();
  if (videoAdsButton) videoAdsButton->set_active(loaded);
  // The waiting line stands in for the button until a video is there.
  if (waitAdsButton) waitAdsButton->set_active(!loaded);
}

void UpgradeCreaturePopup::update() {
  if (!upgraded && waitAdsButton && waitAdsButton->active_self() && VideoLoaded()) VideoCheck();
}

void UpgradeCreaturePopup::ShowVA() {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  if (!ads || !ads->IsRewardedVideoLoaded() || PlayerData::IsRewardShowing || upgraded) return;
  PlayerData::IsRewardShowing = true;
  engine::Handle<UpgradeCreaturePopup> self(this);
  ads->ShowRewardedVideoAd(
      [self] {
        if (self) self->Upgrade();
      },
      [self] {
        if (self) self->VideoClosed();
      });
}

void UpgradeCreaturePopup::VideoClosed() {
  PlayerData::IsRewardShowing = false;
  if (!upgraded) VideoCheck();
}

void UpgradeCreaturePopup::Cancel() {
  VideoClosed();
  Close();
}

void UpgradeCreaturePopup::Upgrade() {
  Cat* cat = creature.get();
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (!cat || !planet || upgraded) {
    VideoClosed();
    return;
  }
  upgraded = true;
  const TypeRace race = CurrentRace();
  const int newId = cat->GetId() + 1;
  // Six creatures a region.
  const int region = newId / 6;
  engine::Vector3 position = cat->transform()->local_position();
  if (CreaturesDB::IsLastCreature(newId, race)) {
    const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
    position = {centre.x, centre.y, 0};
  }
  auto item = std::make_shared<CreatureItem>(newId, region, std::make_shared<MyVector3>(position), true);
  planet->PlanetResourceData->RemoveCreature(cat->GetSavesCreatureItem());
  planet->PlanetResourceData->AddNewCreature(item);
  cat->BecomeNewCreature(item, true, false);
  VideoClosed();
  if (PlayerData::DataStatistic) PlayerData::DataStatistic->SetAdWarningAsShowed(kPlacement);
  if (PlayerData::DataVideoAds) PlayerData::DataVideoAds->CountShowedAd(kPlacement);
  if (mainRegion) mainRegion->set_active(false);
  if (rewardRegion) rewardRegion->set_active(true);
  if (rewardImage) rewardImage->sprite = CreaturesDB::GetSpriteOfCreature(newId, race);
  finished = true;
  PlayerData::Save(true);
}

void UpgradeCreaturePopup::ClosePopup() {
  if (finished) Close();
}

void UpgradeCreaturePopup::OnCloseWindowComplete() {
  Cat* cat = creature.get();
  const bool reward = upgraded && cat;
  BasePopup::OnCloseWindowComplete();
  if (reward) cat->SetRewardEffect();
}
