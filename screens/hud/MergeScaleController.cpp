/*
 * Decides whether the merge bar is visible and passes the result on to it. Region changes, the
 * purchase of the MergeScale improvement, popup count changes and newly opened creatures all end
 * in the static Refresh, which works on the current instance and planet. CanMergeScaleBeShowed is
 * more than a query: it also records the first unlock in the player's statistics.
 */
#include "screens/hud/MergeScaleController.h"

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "economy/UpgradeShopElement.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"

namespace {

bool IsSpaceMapClosed() {
  // Without a GuiController the map counts as closed, so its absence doesn't hide the bar.
  GuiController* gui = GuiController::Instance();
  return !gui || gui->IsSpaceMapClosed();
}

}  // namespace

void MergeScaleController::start() {
  Refresh();
  if (GuiController* gui = GuiController::Instance()) subscribe(gui->EndChangeRegionEvent, [] { Refresh(); });
  subscribe(UpgradeShopElement::ImprovementBoughtEvent, [](TypeImprovement type) {
    if (type == TypeImprovement::MergeScale) Refresh();
  });
  if (IPopupController* popups = PopupSystem::Instance())
    subscribe(popups->OnAmountActivePopupsChangingEvent(), [] { Refresh(); });
}

void MergeScaleController::on_destroy() {
  // These handlers were added under this object as key, not through subscribe, so they are removed
  // by hand. Any planet visited may hold one, hence the walk over all of them.
  if (PlayerData::DataPlanets)
    for (int i = 0; i < PlayerData::DataPlanets->GetNumberOfPlanets(); ++i)
      if (PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanetByIndex(i))
        planet->PlanetProgressData->OpenedNewCreatureEvent.remove_all_of(this);
  // A newer controller may have taken the place in awake; its handle must stay.
  if (instance.get() == this) instance = {};
}

void MergeScaleController::Refresh() {
  MergeScaleController* self = instance.get();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!self || !planet) return;
  const bool s = CanMergeScaleBeShowed();
  // Refresh runs often; the remembered id keeps repeated calls on one planet from adding the
  // handler again.
  if (!s && self->subscribedPlanet != planet->GetIdPlanet()) {
    // A new creature may unlock the bar.
    self->subscribedPlanet = planet->GetIdPlanet();
    planet->PlanetProgressData->OpenedNewCreatureEvent.add(self, [](int) { Refresh(); });
  }
  MergeProgressBar* bar = self->mergeProgress.get();
  if (!bar) return;
  IPopupController* popups = PopupSystem::Instance();
  const bool noPopup = !popups || popups->GetAmountActivePopups() == 0;
  bar->SetEnabled(s && IsSpaceMapClosed() && noPopup);
  // This follows SetEnabled because the panel's height depends on whether the bar is really
  // visible, which an inactive parent can also prevent.
  bar->CheckBackGround(bar->game_object()->active_in_hierarchy());
  engine::RectTransform::force_update_canvases();
  // The level data is refreshed first, since UpdateValue reads its level and progress from it.
  planet->PlanetLevelData->Refresh();
  bar->UpdateValue();
}

bool MergeScaleController::CanMergeScaleBeShowed() {
  MergeScaleController* self = instance.get();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!self || !planet) return false;
  const bool c = planet->PlanetProgressData->GetNumberOpenedCreatures() > 7 && IsSpaceMapClosed() &&
                 !PlanetsDB::Current().IsEventRewardPlanet(planet->GetIdPlanet());
  PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  // The unlock is recorded only in region 0. With 8 opened creatures in region 1 and no record yet
  // the result is false; the same count in region 0 sets the flag and gives true. Later calls
  // still need the other conditions.
  if (c && planet->GetIdCurrentRegion() == 0) {
    if (!statistics.HasUnlockedMergeScale && self->mergeProgress) self->mergeProgress->UpdateValue();
    statistics.HasUnlockedMergeScale = true;
  }
  return c && statistics.HasUnlockedMergeScale;
}
