/*
 * Holds the live state of one event world on top of its save record. Amber, score and the restart,
 * egg and first-creature counters live in wrapped values, while the board, collection and amber
 * box are edited in the record itself. PreSavingProcess must therefore run before the record is
 * written. Changes to the board pass through here so that the rate, statistics, collection and
 * listeners follow. After Disposing the record pointer is null, and methods that check it do
 * nothing or return an empty result.
 */
#include "events/world/EventDataWrapper.h"

#include <algorithm>
#include <stdexcept>

#include "board/CatGrid.h"
#include "board/CatsLifeZone.h"
#include "core/time/TimeController.h"
#include "economy/Balance.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/ISeasonManager.h"
#include "events/world/Balance.h"
#include "events/world/EventSeasonsFeatureMigrator.h"

EventDataWrapper::EventDataWrapper(WorldData& record) : data(&record), traits(record.Traits) {
  if (!traits) throw std::logic_error("EventDataWrapper: a record without its world");
  type = traits->Type;
  // The migrator does its work by being constructed, and comes first so that the code below reads
  // the migrated record.
  if (traits->MigratesLegacyScore) EventSeasonsFeatureMigrator migrator(record);
  sAmber = SDouble(record.Amber);
  sAmountOfRestarts = SInt(record.AmountOfRestarts);
  sAmountOfBoughtEggs = SInt(record.AmountOfBoughtEggs);
  sAmountOfFirstRaptros = SInt(record.AmountOfBoughtFirstCreatures);
  // The rate starts at 0 and stays there until Calculate runs.
  amberPerSecond = std::make_unique<AmberPerSecond>(record);
  statisticData = std::make_unique<EventStatisticDataWrapper>(*this, record.StatisticData, record.GlobalStatisticData);
  LoadUnrewardedScore();
}

void EventDataWrapper::PreSavingProcess() {
  // After Disposing there is nothing to copy, and the record keeps its last values.
  if (!data || !sAmber) return;
  data->Amber = sAmber->Value();
  // AmberPerSecond takes its restart bonus from this saved field, not from the live counter.
  data->AmountOfRestarts = GetAmountOfRestartsEvent();
  data->AmountOfBoughtEggs = AmountOfBoughtEggs();
  data->AmountOfBoughtFirstCreatures = GetAmountOfFirstCreatures();
}

void EventDataWrapper::Disposing() {
  sAmber.reset();
  sAmountOfRestarts.reset();
  sAmountOfBoughtEggs.reset();
  sAmountOfFirstRaptros.reset();
  // Disposed before release so that its listeners and its pointer to the record are dropped too.
  if (amberPerSecond) amberPerSecond->Dispose();
  amberPerSecond.reset();
  data = nullptr;
}

void EventDataWrapper::AddAmber(double amberAmount, bool /*withBonus*/) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative amounts.
  if (!(amberAmount > 0) || !sAmber) return;
  sAmber = SDouble(sAmber->Value() + amberAmount);
  OnAddAmbersEvent.invoke(amberAmount);
}

bool EventDataWrapper::RemoveAmber(double amberAmount) {
  // The whole balance may be spent: from 50, removing 50 succeeds and removing 51 returns false
  // with nothing changed.
  if (!(amberAmount > 0) || !sAmber || amberAmount > sAmber->Value()) return false;
  sAmber = SDouble(sAmber->Value() - amberAmount);
  OnRemoveAmbersEvent.invoke(amberAmount);
  return true;
}

void EventDataWrapper::AddScore(double score) {
  if (!sScore) return;
  // A score of 100 after two restarts adds about 120, and listeners are told that multiplied gain.
  const double gained = score * EventWorld::Balance::GetBonusAtomsForRestart(GetAmountOfRestartsEvent());
  sScore = SDouble(sScore->Value() + gained);
  SayScoreChanged(gained);
}

bool EventDataWrapper::CanGetRewardPlanet() const {
  double threshold = ::Balance::GetEventFullRewardScore();
  if (traits->ShortSeasonStart > 0) {
    const ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
    const SeasonInfo* actual = manager ? manager->GetActualSeason() : nullptr;
    // The lower threshold applies only while the actual season is the one with this exact start;
    // reaching the threshold exactly is enough.
    if (actual && actual->StartDate == traits->ShortSeasonStart) threshold = traits->ShortSeasonRewardScore;
  }
  return sScore && sScore->Value() >= threshold;
}

int EventDataWrapper::AddNewEgg(WorldEggItem egg) {
  if (!data) return -1;
  // One past the highest index on the board: an index names one egg even after eggs in the middle opened.
  int next = 0;
  // Eggs 0, 1 and 4 give the new one index 5; an empty board gives 0.
  for (const WorldEggItem& laid : data->Eggs) next = std::max(next, laid.Index + 1);
  egg.Index = next;
  data->Eggs.push_back(std::move(egg));
  // Each laid egg counts as a first-level creature, whether bought or placed by LayEgg; purchases
  // are counted separately in AddABoughtOfEgg.
  AddAmountOfFirstCreatures();
  OnAmountGameItemsChangedEvent.invoke();
  return next;
}

void EventDataWrapper::RemoveEgg(int indexEgg) {
  if (!data) return;
  // No rate update is needed, as eggs earn nothing.
  std::erase_if(data->Eggs, [indexEgg](const WorldEggItem& egg) { return egg.Index == indexEgg; });
}

void EventDataWrapper::AddNewCreature(std::shared_ptr<WorldCreatureItem> creature) {
  if (!data || !creature) return;
  // Read before the move below, which leaves the pointer null.
  const int level = creature->Id;
  data->Creatures.push_back(std::move(creature));
  // The rate is renewed first, so listeners of the later events already see the new creature's
  // earnings.
  if (amberPerSecond) amberPerSecond->Calculate();
  TryAddCreatureToCollection(level);
  OnAmountGameItemsChangedEvent.invoke();
}

void EventDataWrapper::RemoveCreature(const std::shared_ptr<WorldCreatureItem>& creature) {
  if (!data) return;
  // Compares pointers, not levels: the caller must pass the very object on the board, and an equal
  // copy removes nothing.
  auto found = std::find(data->Creatures.begin(), data->Creatures.end(), creature);
  if (found != data->Creatures.end()) data->Creatures.erase(found);
}

int EventDataWrapper::GetCountCreatures(int idCreature) const {
  if (!data) return 0;
  return static_cast<int>(std::count_if(data->Creatures.begin(), data->Creatures.end(),
                                        [idCreature](const auto& c) { return c && c->Id == idCreature; }));
}

int EventDataWrapper::GetAmountGameItems() const {
  return data ? static_cast<int>(data->Eggs.size() + data->Creatures.size()) : 0;
}

void EventDataWrapper::AddAmountOfFirstCreatures() {
  if (!sAmountOfFirstRaptros) return;
  sAmountOfFirstRaptros = SInt(sAmountOfFirstRaptros->Value() + 1);
  // The lifetime count goes up alongside, and ResetPlanet does not take it back.
  statisticData->AddAllFirstCreatures();
}

void EventDataWrapper::AddABoughtOfEgg() {
  if (sAmountOfBoughtEggs) sAmountOfBoughtEggs = SInt(sAmountOfBoughtEggs->Value() + 1);
}

WorldCollectionItem* EventDataWrapper::GetCreatureFromCollection(int id) {
  if (!data) return nullptr;
  for (WorldCollectionItem& entry : data->CreaturesCollectionList)
    if (entry.Id == id) return &entry;
  return nullptr;
}

void EventDataWrapper::TryAddCreatureToCollection(int id) {
  if (!data) return;
  WorldCollectionItem* entry = GetCreatureFromCollection(id);
  // An opened level stops here, so further creatures of that level bring no score, event or
  // completion. After ResetPlanet has closed an entry, the level can be discovered and paid again.
  if (entry && entry->IsOpened) return;
  if (entry) {
    entry->IsOpened = true;
  } else {
    data->CreaturesCollectionList.push_back(WorldCollectionItem{id, true});
  }
  OnNewEvolutionOfCreaturesEvent.invoke(id);
  if (IsEvolutionOnPlanetFinished()) ++data->AmountOfCompletion;
  // Level 4 is worth 500 points before the restart factor, 550 after one restart.
  AddScore((id + 1) * 100.0);
}

int EventDataWrapper::GetAmountCreaturesInCollection() const {
  // Counts entries, opened or not, so ResetPlanet does not lower it.
  return data ? static_cast<int>(data->CreaturesCollectionList.size()) : 0;
}

bool EventDataWrapper::IsEvolutionOnPlanetFinished() const {
  // The top level is read by position in the list, and only once IsComplited holds.
  return IsComplited() && data->CreaturesCollectionList[CreatureLevels - 1].IsOpened;
}

double EventDataWrapper::GetMaxWorkingTimeAmberBox() { return EventWorld::Balance::MaxWorkingTimeAmberBox; }

void EventDataWrapper::AddTimeOfWorkingAmberBox(double time) {
  if (!data || !(time > 0)) return;
  // With 7000 seconds stored, 500 more give 7200 and the surplus is lost.
  data->TimeOfWorkingAmberBox = std::min(data->TimeOfWorkingAmberBox + time, GetMaxWorkingTimeAmberBox());
}

void EventDataWrapper::AddAmberInAmberBox(double amber) {
  if (data && amber > 0) data->AmberInAmberBox += amber;
}

void EventDataWrapper::UseX2() {
  if (!data) return;
  data->X2IsUsed = true;
  // Doubles what the box holds now; amber added later counts once.
  data->AmberInAmberBox *= 2;
}

void EventDataWrapper::ClearAmberBox() {
  if (!data) return;
  data->TimeOfWorkingAmberBox = 0;
  // Also clears the doubling flag, so the next filling can be doubled anew.
  ClearOnlyAmberInAmberBox();
}

void EventDataWrapper::ClearOnlyAmberInAmberBox() {
  if (!data) return;
  data->AmberInAmberBox = 0;
  data->X2IsUsed = false;
}

void EventDataWrapper::SetFirstSeenEventPopup(bool value) {
  if (data) data->IsFirstSeenEventPopup = value;
}
void EventDataWrapper::SetFirstTimeOfOpeninigEventPlanet(bool value) {
  if (data) data->IsFirstOpenEventPlanet = value;
}
void EventDataWrapper::SetEventEndsSoonPopup(bool value) {
  if (data) data->IsEventEndsSoonPopup = value;
}
void EventDataWrapper::SetShowCompliteEvolutionPopup(bool value) {
  if (data) data->IsShowCompliteEvolutionPopup = value;
}

void EventDataWrapper::LayEgg() {
  const engine::Vector2 at = CatGrid::GetRandomFreePosition();
  WorldEggItem egg;
  egg.Position = std::make_shared<MyVector3>(MyVector3{at.x, at.y, 0});
  AddNewEgg(std::move(egg));
}

// Returns the board to its starting state for both a restart and a new season. Amber, score and
// the restart count are left to the callers, which set them differently.
void EventDataWrapper::ResetPlanet() {
  if (!data) return;
  // The counters are zeroed before the two eggs are laid, so the first-creature count ends at 2
  // and the bought count at 0.
  sAmountOfBoughtEggs = SInt(0);
  sAmountOfFirstRaptros = SInt(0);
  ClearAmberBox();
  data->Eggs.clear();
  data->Creatures.clear();
  data->IsShowCompliteEvolutionPopup = false;
  // Entries are closed rather than removed, and the first stays open, so its creature pays no
  // discovery score again.
  for (WorldCollectionItem& entry : data->CreaturesCollectionList) entry.IsOpened = false;
  if (!data->CreaturesCollectionList.empty()) data->CreaturesCollectionList.front().IsOpened = true;
  LayEgg();
  LayEgg();
  // With no creatures left the rate becomes 0, and its listeners hear of it.
  if (amberPerSecond) amberPerSecond->Calculate();
}

void EventDataWrapper::RebuildPlanet() {
  if (!data) return;
  sAmountOfRestarts = SInt(GetAmountOfRestartsEvent() + 1);
  statisticData->AddAllSeasonsRestarts();
  ResetPlanet();
  // Replaces the balance instead of adding to it; the event with 0 then makes listeners reread it
  // without reporting a gain.
  sAmber = SDouble(RestartAmber);
  OnAddAmbersEvent.invoke(0);
  OnAmountGameItemsChangedEvent.invoke();
  OnEvolutionStartedAgainEvent.invoke();
}

void EventDataWrapper::StartNewSeason(const SeasonInfo& seasonInfoData) {
  // A season already in the record returns here, so repeated calls cannot wipe a board in play.
  if (!data || GetSeasonData(seasonInfoData.Id)) return;
  SeasonData season;
  season.IdSeason = seasonInfoData.Id;
  data->SeasonsData.push_back(season);
  ResetPlanet();
  // Unlike a restart, a new season drops the restart bonus and begins with a fresh score.
  sAmountOfRestarts = SInt(0);
  sScore = SDouble(season.Score);
  sAmber = SDouble(SeasonStartAmber);
  data->StatisticData.EventBoughtFirstOffer = false;
  data->StatisticData.EventBoughtSecondOffer = false;
  data->IsEventEndsSoonPopup = false;
  ITimeController& time = TimeController::Instance();
  // An offer set to None or without a timer is skipped.
  for (TypeTimer offer : {traits->FirstOfferTimer, traits->SecondOfferTimer})
    if (auto timer = time.GetTimer(offer); timer && offer != TypeTimer::None) time.DestroyTimer(timer);
  OnAddAmbersEvent.invoke(0);
  OnAmountGameItemsChangedEvent.invoke();
  statisticData->ClearSeasonData();
  statisticData->AddSeasonsCount();
  // Announced again after the statistics are cleared, so listeners must cope with hearing these
  // two events twice. The season event comes last, when the new state is complete.
  OnAddAmbersEvent.invoke(0);
  OnAmountGameItemsChangedEvent.invoke();
  OnEvolutionStartedAgainEvent.invoke();
  OnNewSeasonStartedEvent.invoke();
}

int EventDataWrapper::GetMaxRank() const {
  int best = -1;
  if (!data) return best;
  for (const SeasonData& season : data->SeasonsData)
    if (season.Rank >= 0 && (best < 0 || season.Rank < best)) best = season.Rank;
  return best;
}

std::vector<int> EventDataWrapper::GetRanksRange(int minRank, int maxRank) const {
  // A list holding -1 means no seasons at all, while an empty list means no season ranked within
  // the inclusive bounds.
  if (!data || data->SeasonsData.empty()) return {-1};
  std::vector<int> ranks;
  for (const SeasonData& season : data->SeasonsData)
    if (season.Rank >= minRank && season.Rank <= maxRank) ranks.push_back(season.Rank);
  return ranks;
}

void EventDataWrapper::FastComplite() {
  if (!data) return;
  data->Eggs.clear();
  data->Creatures.clear();
  data->CreaturesCollectionList.clear();
  // Written straight into the record in level order, bypassing TryAddCreatureToCollection, so no
  // discovery score or evolution event results. The order puts the top level at the position
  // IsEvolutionOnPlanetFinished reads.
  for (int level = 0; level < CreatureLevels; ++level) data->CreaturesCollectionList.push_back({level, true});
  const engine::Vector2 at = CatsLifeZone::GetRandomVector2();
  data->Creatures.push_back(
      std::make_shared<WorldCreatureItem>(WorldCreatureItem{CreatureLevels - 1, {at.x, at.y, 0}}));
  sAmountOfFirstRaptros = SInt(MaxAmountOfFirstCreatures);
  OnAmountGameItemsChangedEvent.invoke();
}
