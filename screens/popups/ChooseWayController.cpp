/*
 * Takes a merge from request to outcome while the player picks a race. Ask works out which two
 * races to offer, opens the popup and stores the pair with the items they showed; the popup's
 * events then lead to WayIsChoosed or Dispose. The static instance is the only state shared
 * between these calls, and it exists just while a choice is pending. Progress is written before
 * the pair merges.
 */
#include "screens/popups/ChooseWayController.h"

#include "board/Cat.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "kit/popups/PopupSystem.h"
#include "screens/popups/ChooseWayOfEvolutionPopup.h"

ChooseWayOfEvolutionPopup* ChooseWayController::GetPopup() const { return popup.get(); }

// The items are compared by shared pointer, so a creature that now carries another item fails even
// if that item looks the same.
bool ChooseWayController::PairIsIntact() const {
  return firstCat && secondCat && firstItem && secondItem && firstCat->GetSavesCreatureItem() == firstItem &&
         secondCat->GetSavesCreatureItem() == secondItem && !firstCat->IsMergingCat() && !secondCat->IsMergingCat();
}

void ChooseWayController::Ask(Cat& firstCat, Cat& secondCat) {
  if (instance) return;
  PlanetItemWrapper* planet = CurrentPlanet();
  IPopupController* popups = PopupSystem::Instance();
  if (!planet || !popups) return;
  PlanetProgressDataWrapper& progress = *planet->PlanetProgressData;
  TypeRace first = TypeRace::Simple, second = TypeRace::Hybrids;
  int shown = FirstChoiceCreature;
  // The first choice offers Simple and Hybrids. Once it is made, the current race decides the
  // branch: Simple leads to Biomass or Robots, Hybrids to Templars or Chaos.
  if (progress.IsChoosedWayOfEvolution()) {
    const TypeRace race = progress.ActualRace();
    const bool offered =
        !progress.HasChoosenSecondWayOfEvolution() && (race == TypeRace::Simple || race == TypeRace::Hybrids);
    if (!offered) {
      // No way branches from this race: the second way counts as chosen and the merge goes ahead, race unchanged.
      progress.SetHasChoosenSecondWayOfEvolution(true);
      firstCat.MergeWithSimiliarCat(&secondCat);
      return;
    }
    first = race == TypeRace::Simple ? TypeRace::Biomass : TypeRace::Templars;
    second = race == TypeRace::Simple ? TypeRace::Robots : TypeRace::Chaos;
    shown = SecondChoiceCreature;
  }
  ChooseWayOfEvolutionPopup::RegisterTemplate();
  ChooseWayOfEvolutionPopup* opened = popups->OpenPopup<ChooseWayOfEvolutionPopup>();
  if (!opened) return;
  // Created only after the popup has opened, so a failed opening leaves no instance behind to
  // block later requests.
  instance.reset(new ChooseWayController());
  instance->firstCat = engine::Handle<Cat>(&firstCat);
  instance->secondCat = engine::Handle<Cat>(&secondCat);
  instance->firstItem = firstCat.GetSavesCreatureItem();
  instance->secondItem = secondCat.GetSavesCreatureItem();
  instance->popup = engine::Handle<ChooseWayOfEvolutionPopup>(opened);
  opened->SetRaces(first, second, shown);
  const engine::Handle<ChooseWayOfEvolutionPopup> mine = instance->popup;
  opened->YesEvent.add([] { WayIsChoosed(); });
  opened->NoEvent.add([mine] { Dispose(mine); });
  opened->ClosedEvent.add([mine](BasePopup*) { Dispose(mine); });
}

void ChooseWayController::WayIsChoosed() {
  // Let go first: whatever the merge sets off may ask for a new choice.
  std::unique_ptr<ChooseWayController> self = std::move(instance);
  PlanetItemWrapper* planet = CurrentPlanet();
  ChooseWayOfEvolutionPopup* chosen = self ? self->popup.get() : nullptr;
  if (!planet || !chosen || !chosen->CanConfirm()) return;
  // The Yes handler captures nothing and works on the current instance, so a repeated Yes from
  // this popup could otherwise confirm a later choice.
  chosen->YesEvent.clear();
  PlanetProgressDataWrapper& progress = *planet->PlanetProgressData;
  // This test must come before the next line sets the flag; in the reverse order the first choice
  // would count as the second one too.
  if (progress.IsChoosedWayOfEvolution()) progress.SetHasChoosenSecondWayOfEvolution(true);
  progress.SetIsChoosedWayOfEvolution(true);
  const TypeRace race = chosen->GetResult();
  progress.SetActualRace(race);
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->ChooseWayOfEvolution(race);
  // A pair that changed meanwhile (merged by hand, gone with a region change) merges no more.
  if (self->PairIsIntact()) self->firstCat->MergeWithSimiliarCat(self->secondCat.get());
}

void ChooseWayController::Dispose(const engine::Handle<ChooseWayOfEvolutionPopup>& of) {
  // Only the choice of that popup: a later one may be open by now.
  if (instance && instance->popup == of) instance.reset();
}
