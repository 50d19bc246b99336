/*
 * Counts down to the next flask and runs the mutant effect that a used flask starts. Countdown
 * runs on the time controller's updates and sends the flask at zero; the flask's used event leads
 * to CreatureBecameMutant, which starts one routine for coins and one for the end of the effect.
 * The mutant is tracked by its save record, while the handle to its board object may come and go.
 * The static calls reach the instance through a shared handle set in awake, and do nothing without
 * one.
 */
#include "board/MutagenController.h"

#include "board/BoardCover.h"
#include "board/BoardState.h"
#include "board/Cat.h"
#include "board/CatServices.h"
#include "board/CreaturesDB.h"
#include "board/IndicatorProgress.h"
#include "board/Mutagen.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "core/planets/ImprovementsDB.h"
#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
constexpr const char* kUseSound = "mutagen";

}  // namespace

Cat* MutagenController::MutantObject() const { return mutantCatObject.get(); }

void MutagenController::awake() { current = engine::Handle<MutagenController>(this); }

void MutagenController::start() {
  if (Mutagen* flask = mutagenObject.get()) {
    flask->Init();
    // Init runs before the subscription, so the event is connected to a flask that is already set
    // up.
    subscribe(flask->MutagenWasUsedEvent, [this](Cat* creature) { CreatureBecameMutant(creature); });
  }
  PlanetItemWrapper* planet = CurrentPlanet();
  // Must be set before Refresh and the first Countdown, since both look up the improvement record
  // through idPlanet. With no current planet it falls back to 0.
  idPlanet = planet ? planet->GetIdPlanet() : 0;
  Refresh();
  subscribe(TimeController::Instance().OnUpdateEvent, [this] { Countdown(); });
  SetTimer();
}

void MutagenController::on_destroy() {
  // The effect ends with the board: no record stays a mutant.
  if (mutantCatSaveData) mutantCatSaveData->IsMutant = false;
  // Cleared only if the handle still points here, so a controller that has taken over in awake
  // keeps its place.
  if (current.get() == this) current = {};
}

ImprovementDataItemWrapper* MutagenController::ImprovementData() const {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(idPlanet) : nullptr;
  return planet ? planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::Mutagen)
                : nullptr;
}

void MutagenController::SetTimer() {
  // The interval follows the level on the planet shown now.
  PlanetItemWrapper* planet = CurrentPlanet();
  ImprovementDataItemWrapper* record =
      planet ? planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::Mutagen)
             : nullptr;
  // A missing record is read as level 0, and a level without data gives an interval of 0, which
  // Countdown treats as already full.
  const ImprovementLevelInfo* level =
      ImprovementsDB::Current().GetImprovementLevelInfo(TypeImprovement::Mutagen, record ? record->Level() : 0);
  timer = fullTimer = level ? level->Value : 0;
}

void MutagenController::Countdown() {
  if (BoardState::Current().IsGamePaused()) return;
  ImprovementDataItemWrapper* record = ImprovementData();
  // The timer stands still, and keeps its value, until the improvement is both bought and active.
  if (!record || !record->IsBoughtForUsing() || !record->IsActive()) return;
  timer -= engine::Time::delta_time();
  // The bar fills as time runs out: with an interval of 60 and 15 left it shows 1 - 15/60 = 0.75.
  // The zero check avoids a division by zero and shows a full bar.
  if (IndicatorProgress* indicator = mutagenProgress.get())
    indicator->SetFillAmmount(fullTimer > 0 ? 1 - timer / fullTimer : 1, fullTimer);
  if (timer > 0) return;
  const Mutagen* flask = mutagenObject.get();
  // Only an inactive flask is sent. Sending does not restart the interval; SetTimer does that once
  // a creature has become the mutant.
  if (flask && !flask->IsActive())
    SendMutagen();
  else
    timer = 0;  // full until the waiting flask is used
}

void MutagenController::SendMutagen() {
  if (MutagenController* self = current.get())
    if (Mutagen* flask = self->mutagenObject.get()) flask->SendMutagen(TypeMutagen::FastClicking);
}

void MutagenController::ShowMutagen() {
  if (MutagenController* self = current.get())
    if (Mutagen* flask = self->mutagenObject.get()) flask->ShowMutagen();
}

void MutagenController::HideMutagen() {
  if (MutagenController* self = current.get())
    if (Mutagen* flask = self->mutagenObject.get()) flask->HideMutagen(true);
}

// Shows the progress bar only for a bought improvement. It does not check IsActive, so a bought
// but inactive one still shows its bar.
void MutagenController::Refresh() {
  MutagenController* self = current.get();
  if (!self || !self->mutagenProgress) return;
  ImprovementDataItemWrapper* record = self->ImprovementData();
  self->mutagenProgress->game_object()->set_active(record && record->IsBoughtForUsing());
}

void MutagenController::TestSetTimerToZero() {
  // The next Countdown that gets past its pause and improvement checks then finds the time used up
  // and tries to send the flask.
  if (MutagenController* self = current.get()) self->timer = 0;
}

// Starts the effect on a creature that has a save record; others are ignored. The earlier mutant
// must be ended before the fields are overwritten, or its flag and its two routines would be left
// running. Giving a flask to the current mutant therefore restarts its full time.
void MutagenController::CreatureBecameMutant(Cat* creature) {
  if (!creature || !creature->GetSavesCreatureItem()) return;
  // A new mutant ends the one before it.
  if (mutantCatSaveData) EndMutant();
  mutantCatSaveData = creature->GetSavesCreatureItem();
  mutantCatObject = engine::Handle<Cat>(creature);
  mutantCreatureDbItem = creature->GetCreatureInfo();
  mutantCatSaveData->IsMutant = true;
  creature->StartMutagenEffect();
  if (CatServices::IsSpaceMapClosed()) BoardCover::Play2D(kUseSound);
  givingCoins = start_routine(GivingCoins());
  SetTimer();
  workingTimer = start_routine(MutagenWorkingTimer());
}

// Pays on every tick until EndMutant stops it; the loop has no exit of its own. At 0.1 s a tick,
// the 5 s effect makes about 50 payments.
engine::Routine MutagenController::GivingCoins() {
  for (;;) {
    co_await engine::WaitForSeconds{CoinSeconds};
    // The handle is checked anew on each tick, because the creature can leave the board or be
    // merged between two payments.
    if (Cat* creature = mutantCatObject.get()) {
      creature->GiveCoinsFromThisCat();
    } else if (mutantCreatureDbItem) {
      // Off the board, each tick adds the whole CoinPerSecond from the creature's database entry.
      if (PlayerData::DataResources)
        PlayerData::DataResources->AddMoney(mutantCreatureDbItem->CoinPerSecond, TypeMoney::Coin, true);
    } else {
      co_await engine::NextFrame{};
    }
  }
}

engine::Routine MutagenController::MutagenWorkingTimer() {
  co_await engine::WaitForSeconds{MutantSeconds};
  // The handle is dropped first because EndMutant stops workingTimer if it is set, and here that
  // would be the very routine that is calling it.
  workingTimer = {};
  EndMutant();
}

// Ends the effect early or on time. Each part is checked on its own, so it also works while the
// mutant is off the board and has no object to stop the effect on.
void MutagenController::EndMutant() {
  if (givingCoins) stop_routine(givingCoins);
  givingCoins = {};
  if (workingTimer) stop_routine(workingTimer);
  workingTimer = {};
  if (Cat* creature = mutantCatObject.get()) creature->StopMutagenEffect();
  if (mutantCatSaveData) mutantCatSaveData->IsMutant = false;
  mutantCatSaveData.reset();
  mutantCatObject = {};
  mutantCreatureDbItem.reset();
}

void MutagenController::CreatureIsAppeared(Cat* creature) {
  MutagenController* self = current.get();
  if (!self || !creature || !self->mutantCatSaveData) return;
  // Records are compared by pointer, so another creature of the same kind does not match.
  if (creature->GetSavesCreatureItem() != self->mutantCatSaveData) return;
  creature->StartMutagenEffect();
  self->mutantCatObject = engine::Handle<Cat>(creature);
}

void MutagenController::CreatureIsDisappeared(Cat* creature) {
  MutagenController* self = current.get();
  if (!self || !creature || !self->mutantCatSaveData) return;
  if (creature->GetSavesCreatureItem() != self->mutantCatSaveData) return;
  creature->StopMutagenEffect();
  // Only the object is let go. The record and both routines stay, so time runs on and GivingCoins
  // pays from the database entry until CreatureIsAppeared sets the handle again.
  self->mutantCatObject = {};
}

// Moves the running effect to another record without touching either routine: a merge 2 s into the
// effect leaves the new creature 3 s.
bool MutagenController::SetNewCreature(const std::shared_ptr<CreatureItem>& creatureItem) {
  MutagenController* self = current.get();
  if (!self || !creatureItem || !self->mutantCatSaveData) return false;
  // The parent is a mutant no more: the rest of the time belongs to the new record.
  if (self->mutantCatSaveData != creatureItem) self->mutantCatSaveData->IsMutant = false;
  self->mutantCatSaveData = creatureItem;
  self->mutantCreatureDbItem = CreaturesDB::FindCreatureInfo(creatureItem->Id);
  // The old object no longer stands for the mutant. Coins come from the new database entry until
  // an object with the new record appears.
  self->mutantCatObject = {};
  return true;
}
