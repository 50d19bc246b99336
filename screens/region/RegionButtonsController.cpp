/*
 * Lays out the row of region buttons, marks the current one, moves the arrow to it and hands out
 * attention marks and store-box counts. A button's index in regionButtons doubles as its region
 * id, and empty handles are skipped. ShowButtons has to run before the arrow is placed, because
 * SetActiveRegionButton takes the arrow's x from the position the button was given there. Planet
 * data is read anew at each call, so a change of region or boxes shows only after the matching
 * method is called again.
 */
#include "screens/region/RegionButtonsController.h"

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "kit/GameHelper.h"

void RegionButtonsController::ShowButtons(int numberOfButtons) {
  game_object()->set_active(numberOfButtons != 0);
  for (std::size_t i = 0; i < regionButtons.size(); ++i) {
    if (!regionButtons[i]) continue;
    // Button i of n stands at (i - (n - 1) / 2) * ButtonSpacing: three buttons get x = -175, 0 and
    // 175, two get -87.5 and 87.5. Dividing by 2.f keeps the half step of even counts. Hidden
    // buttons keep their last position.
    const bool shown = static_cast<int>(i) < numberOfButtons;
    regionButtons[i]->game_object()->set_active(shown);
    // The shown buttons stand centred in the row.
    if (auto* rect = regionButtons[i]->game_object()->get_component<engine::RectTransform>(); rect && shown)
      rect->set_anchored_position(
          {(static_cast<float>(i) - (numberOfButtons - 1) / 2.f) * ButtonSpacing, rect->anchored_position().y});
  }
}

void RegionButtonsController::ShowLockButton(int /*idLockedRegion*/) {
  if (lockButton) lockButton->set_active(false);
}

void RegionButtonsController::SetActiveRegionButton(int idRegionButton, bool withAnim) {
  engine::RectTransform::force_update_canvases();
  activeButton = idRegionButton;
  PlanetItemWrapper* planet = CurrentPlanet();
  for (std::size_t i = 0; i < regionButtons.size(); ++i) {
    RegionButton* button = regionButtons[i].get();
    if (!button) continue;
    const int region = static_cast<int>(i);
    button->SetSelected(region == idRegionButton);
    // Without a planet, or for a region not opened, only the selection flag changes; glow and
    // background stay as they were.
    if (!planet || !planet->PlanetProgressData->IsRegionOpened(region)) continue;
    const bool visited = planet->PlanetProgressData->IsRegionShowed(region);
    button->SetGlow(!visited);
    button->SetBackground(visited ? disabledButtonSprite : newAgeButtonSprite);
  }
  if (idRegionButton < 0 || idRegionButton >= static_cast<int>(regionButtons.size()) || !regionButtons[idRegionButton])
    return;
  // Must follow the loop, which has just given this button the visited or new background. Its glow
  // is left as the loop set it.
  regionButtons[idRegionButton]->SetBackground(enabledButtonSprite);
  if (!arrow) return;
  auto* target = regionButtons[idRegionButton]->game_object()->get_component<engine::RectTransform>();
  if (!target) return;
  // The row runs across the screen, so the arrow follows along it.
  const float x = target->anchored_position().x;
  // A slide still running would go on writing x and drag the arrow off its new place, so it ends
  // before a jump as well as before a new slide.
  arrowTween.kill();
  if (!withAnim) {
    arrow->set_anchored_position({x, arrow->anchored_position().y});
    return;
  }
  engine::Handle<engine::RectTransform> rect = arrow;
  arrowTween = engine::tweens::to<float>([rect] { return rect ? rect->anchored_position().x : 0.f; },
                                         [rect](float v) {
                                           if (rect) rect->set_anchored_position({v, rect->anchored_position().y});
                                         },
                                         x, ArrowSeconds)
                   .alive_while([rect] { return static_cast<bool>(rect); });
}

void RegionButtonsController::SetCanClickOnButton(bool value) {
  if (buttonsContainer) buttonsContainer->interactable = value;
}

void RegionButtonsController::SetRaycastButtonsContainer(bool value) {
  if (buttonsContainer) buttonsContainer->blocks_raycasts = value;
}

void RegionButtonsController::RefreshStoreBoxNotify() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  const int current = planet->GetIdCurrentRegion();
  for (std::size_t i = 0; i < regionButtons.size(); ++i) {
    if (!regionButtons[i]) continue;
    const int region = static_cast<int>(i);
    regionButtons[i]->SetStoreBoxCount(
        region == current ? 0 : planet->PlanetResourceData->GetCountStoreBoxesByRegion(region));
  }
}

void RegionButtonsController::CheckFullOfTheFirstRegion() {
  PlanetItemWrapper* planet = CurrentPlanet();
  // The mark is settled before the counts because a button shows no count while its mark is up;
  // the refresh can then bring region 0's count back.
  if (planet && !regionButtons.empty() && regionButtons[0])
    regionButtons[0]->SetActiveAttention(planet->GetIdCurrentRegion() != 0 && GameHelper::IsRegionFull(0));
  RefreshStoreBoxNotify();
}
