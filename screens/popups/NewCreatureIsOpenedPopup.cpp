/*
 * Presents a newly opened creature and, once closed, triggers what follows from it. SetData fills
 * the window from the creature's id and the current planet, starts the share card where one
 * applies and reports the opening. The picture pulses when the window has finished opening. On
 * closing, the id and region stored by SetData decide which narrative step comes next.
 */
#include "screens/popups/NewCreatureIsOpenedPopup.h"

#include <memory>
#include <string>
#include <vector>

#include "board/CreaturesDB.h"
#include "core/AnalyticsReport.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/sound/SoundController.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/NarrativeSteps.h"
#include "kit/share/ShareManager.h"
#include "kit/share/SharedStoreLinks.h"
#include "screens/GuiController.h"
#include "screens/share/CreatureShareCard.h"

namespace {
// After region 1 the evolution way is chosen; after the others a new region opens.
constexpr int kChooseWayRegion = 1;
constexpr int kShopForDiamondsCreature = 3;
constexpr int kLastRegion = 4;
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.4f;
constexpr int kPulseLoops = 4;

}  // namespace

void NewCreatureIsOpenedPopup::SetData(int value) {
  idCreature = value;
  PlanetItemWrapper* planet = CurrentPlanet();
  // Planet, database and creature entry are all used unchecked below, so a missing one ends the
  // filling here.
  if (!planet || !CreaturesDB::Current() || !CreaturesDB::FindCreatureInfo(value)) return;
  const auto info = CreaturesDB::GetCreatureInfo(value);
  const TypeRace race = planet->PlanetProgressData->ActualRace();
  // Clears the state of the previous creature first, so that one below FirstSharedCreature does
  // not inherit its card.
  share.Reset();
  if (value >= FirstSharedCreature) {
    share.WaitForCard();
    CreatureShareCard::Create(value);
  }
  idRegion = info->IdRegion;
  if (nextChooseWayImage) nextChooseWayImage->set_active(idRegion == kChooseWayRegion);
  if (nextRegionImage) nextRegionImage->set_active(idRegion != kChooseWayRegion);
  SoundController::Play2D(OpenSound);
  // The highest creature has nothing to progress towards, so the strip is hidden and neither it
  // nor the next region's icon is filled.
  const bool highest = value >= GameHelper::GetMaxCreatureId();
  if (engine::GameObject* strip = ageOfCreaturesProgress.get()) strip->set_active(!highest);
  if (!highest) {
    // The remainder is the creature's place within its region. If a strip holds six, creature 8 of
    // region 1 gets place 2 among ids 6 to 11.
    FillStrip(idRegion, value % CreaturesInStrip);
    const std::size_t next = static_cast<std::size_t>(idRegion + 1);
    if (engine::ui::Image* icon = regionImageOnTheFirstWindow.get(); icon && next < iconsOfRegions.size())
      icon->sprite = iconsOfRegions[next];
  }
  if (creatureImage) creatureImage->sprite = CreaturesDB::GetSpriteOfCreature(value, race);
  if (creatureName) {
    std::string name = Localizator::Translate(CreaturesDB::GetTranslationKeyOfNameCreature(*info, race));
    const PlanetData* data = PlanetsDB::Current().GetPlanet(planet->GetIdPlanet());
    // Planet 0 and event reward planets use the plain name; on others the translated planet prefix
    // and a hyphen go in front.
    if (planet->GetIdPlanet() != 0 && !(data && data->IsEventRewardPlanet))
      name = Localizator::Translate("planet_prefix_" + std::to_string(planet->GetIdPlanet())) + "-" + name;
    creatureName->set_text(name);
  }
  AnalyticsReport::CatWasOpened(value);
}

void NewCreatureIsOpenedPopup::PressConfirmShare() {
  share.ConfirmShare();
  // The sharing count rises only when ShareManager runs the callback, not on the press, and the
  // statistics are checked at that moment.
  ShareManager::Share("", SharedStoreLinks::Fill(Localizator::Translate("Share_Message")), [] {
    if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
  });
}

void NewCreatureIsOpenedPopup::FillStrip(int region, int placeInRegion) {
  if (!creatureScroll) return;
  std::vector<std::shared_ptr<CreatureDBItem>> creatures;
  for (int i = 0; i < CreaturesInStrip; ++i) {
    const int id = region * CreaturesInStrip + i;
    // Ids rise through the loop, so the first one past the maximum, or without an entry, ends the
    // strip; the last region may therefore show fewer creatures.
    if (id > GameHelper::GetMaxCreatureId()) break;
    auto info = CreaturesDB::FindCreatureInfo(id);
    if (!info) break;
    creatures.push_back(std::move(info));
  }
  creatureScroll->SetNewCats(creatures, placeInRegion);
}

void NewCreatureIsOpenedPopup::OnOpenWindowComplete() {
  BasePopup::OnOpenWindowComplete();
  engine::ui::Image* image = creatureImage.get();
  if (!image) return;
  // A pulse still running from an earlier opening would compete for the same scale.
  pulse.kill();
  // Each pulse is a shrink and a return, so four pulses need eight loops, 3.2 seconds in all. An
  // even count makes the picture end at its starting size.
  pulse = engine::tweens::scale(*image->transform(), kPulseScale, kPulseSeconds)
              .with_loops(kPulseLoops * 2, engine::LoopType::Yoyo);
}

void NewCreatureIsOpenedPopup::OnCloseWindowComplete() {
  pulse.kill();
  // Copied before the base class finishes closing, so the steps below do not depend on the popup's
  // fields after that.
  const int id = idCreature;
  const int region = idRegion;
  BasePopup::OnCloseWindowComplete();
  if (GuiController* gui = GuiController::Instance())
    if (UsersPathMainMenuButtons* buttons = gui->GetUsersPathMainMenuButtons()) buttons->Refresh();
  // Creature 3 of region 0 leads to the diamond shop step, and any creature of region 4 to the
  // last-creature step; others trigger none.
  if (id == kShopForDiamondsCreature && region == 0)
    NarrativeSteps::ShowRewardStep(NarrativeSteps::Step::ShopForDiamonds, NarrativeSteps::StepDelay);
  else if (region == kLastRegion)
    NarrativeSteps::ShowStep(NarrativeSteps::Step::LastCreature, NarrativeSteps::StepDelay);
}
