/*
 * Offers a creature for a watched video. RegisterTemplate builds the window once, SetData then
 * fills in the pictures and keeps the region and the reward callback, and the watch button leads
 * to GetCreature. That starts a rewarded placement whose grant calls the callback with the region
 * and closes the popup, so SetData has to come before the tap.
 */
#include "economy/GoldBubbleFreeCreaturePopup.h"

#include <utility>

#include "board/CreaturesDB.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"
#include "services/ads/RewardedPlacement.h"

void GoldBubbleFreeCreaturePopup::RegisterTemplate() {
  // A second registration is skipped, so callers can call this before each opening.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<GoldBubbleFreeCreaturePopup>(
      TemplatePath, {820, 860}, [](GoldBubbleFreeCreaturePopup& popup, engine::RectTransform& window) {
        engine::Handle<GoldBubbleFreeCreaturePopup> self(&popup);
        PopupTemplates::AddText(window, "bubbleFreeCreatureTitle", {0, 320}, {760, 140}, 44);
        auto picture = [&window](const char* name, engine::Vector2 position, engine::Vector2 size) {
          auto* rect = engine::RectTransform::create(name, window.transform());
          rect->set_size(size);
          rect->set_anchored_position(position);
          auto* image = rect->game_object()->add_component<engine::ui::Image>();
          image->preserve_aspect = true;
          image->raycast_target = false;
          return engine::Handle<engine::ui::Image>(image);
        };
        // Both pictures share one centre, so the 200 creature sits inside the 300 bubble.
        popup.bubbleSprite = picture("Bubble", {0, 80}, {300, 300});
        popup.creatureSprite = picture("Creature", {0, 80}, {200, 200});
        PopupTemplates::AddButton(window, "bubbleWatch", {-180, -300},
                                  [self] {
                                    if (self) self->GetCreature();
                                  })
            ->game_object()
            ->set_name("Watch");
        PopupTemplates::AddButton(
            window, "close", {180, -300},
            [self] {
              if (self) self->PressNo();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("Close");
      });
}

void GoldBubbleFreeCreaturePopup::SetData(int idRegion, std::function<void(int)> rewardAction) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (bubbleSprite && planet && idRegion >= 1 && idRegion <= 3) {
    const auto index = static_cast<std::size_t>(idRegion - 1);
    // Region 2 reads entry 1. A sprite set on the popup wins over the planet's art, and when both
    // are missing the old picture stays.
    if (index < bubbleSprites.size() && bubbleSprites[index])
      bubbleSprite->sprite = bubbleSprites[index];
    else if (auto art = PlanetArt::BubbleSprite(planet->GetIdPlanet(), idRegion))
      bubbleSprite->sprite = art;
  }
  // The region's first creature has the id region * 6, so region 2 shows creature 12, drawn for
  // the planet's race.
  if (creatureSprite && planet)
    creatureSprite->sprite = CreaturesDB::GetSpriteOfCreature(idRegion * 6, planet->PlanetProgressData->ActualRace());
  gettingFreeCreature = std::move(rewardAction);
  currentRegion = idRegion;
}

void GoldBubbleFreeCreaturePopup::GetCreature() {
  if (PlayerData::IsRewardShowing) return;
  engine::Handle<GoldBubbleFreeCreaturePopup> self(this);
  RewardedPlacement placement;
  placement.key = typeAdWarning;
  placement.needsLoadedVideo = false;
  placement.hasQuota = false;
  placement.grant = [self] {
    // The callback lives in the popup, so once the popup is gone nothing is granted.
    if (!self) return;
    if (self->gettingFreeCreature) self->gettingFreeCreature(self->currentRegion);
    self->Close();
  };
  placement.Press();
}
