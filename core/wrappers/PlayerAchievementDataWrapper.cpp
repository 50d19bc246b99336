/*
 * Keeps the action counters and unlocked achievement levels in a record owned by the caller, and
 * passes each report on to subscribers through events. Reports backed by a counter store the new
 * value before raising their event; the others only raise one. Levels are list entries that are
 * added, counted and removed separately from the counters. Construction depends on the statistics
 * wrapper, and Dispose ends access to the record.
 */
#include "core/wrappers/PlayerAchievementDataWrapper.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/PlayerDataState.h"
#include "core/wrappers/PlayerProgressDataWrapper.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "engine/core/Log.h"

namespace {

// A counter edited up to the top in a save must not wrap into negative values.
int32_t Increment(int32_t& counter) {
  // At the maximum the counter stays put, yet its value is still returned, so the caller raises
  // its event as usual.
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
  return counter;
}

// The value is worked out before this call, so a counter passed through Increment moves on even
// when the event is not invoked.
void Raise(const engine::Event<int32_t>& event, int32_t value) {
  if (event) event.invoke(value);
}

}  // namespace

PlayerAchievementDataWrapper::PlayerAchievementDataWrapper(PlayerAchievementData& data) : playerAchievementData(&data) {
  // A null entry in a hand-edited save would break every query over the list.
  std::erase(data.Achievements, nullptr);
  // Checked before the statistics record is read below; throwing here means no half-built wrapper
  // is left behind.
  if (!PlayerDataState::DataStatistic)
    throw std::logic_error("PlayerAchievementDataWrapper needs the statistics wrapper to exist first");
  // Saves from before the achievements were reworked lose their old levels and counters once.
  auto& statistic = PlayerDataState::DataStatistic->GetData();
  // The flag lives in the statistics record because ClearAllAchievements replaces the whole
  // achievement record and would wipe a flag kept there. Once set, later constructions leave the
  // levels and counters alone.
  if (!statistic.IsAchievementWasCleared) {
    statistic.IsAchievementWasCleared = true;
    ClearAllAchievements();
  }
}

// Counters and levels are reached through here, so using them after Dispose throws instead of
// following a null pointer. The const covers only the pointer: even const callers get a record
// they can change.
PlayerAchievementData& PlayerAchievementDataWrapper::Data() const {
  if (!playerAchievementData) throw std::logic_error("PlayerAchievementDataWrapper used after Dispose");
  return *playerAchievementData;
}

void PlayerAchievementDataWrapper::AddToValueOfClicks() {
  Raise(NumberOfClicksIsChangedEvent, Increment(Data().AchievementClick));
}

void PlayerAchievementDataWrapper::AddToValueOfMerges() {
  Raise(NumberOfMergesIsChangedEvent, Increment(Data().AchievementMerge));
}

// Both counters are updated before either event goes out, so a handler of the first event already
// reads the new max-level count. From 9 purchases and 1 max-level upgrade, a last-level purchase
// stores 10 and 2, then raises 10 and 2 in that order.
void PlayerAchievementDataWrapper::PurchaseUpgrade(bool isLastLevel) {
  PlayerAchievementData& data = Data();
  Increment(data.AchievementPurchaseUpgrades);
  if (isLastLevel) Increment(data.AchievementMaxLevelUpgrades);
  Raise(NumberOfPurchasedUpgradesIsChangedEvent, data.AchievementPurchaseUpgrades);
  if (isLastLevel) Raise(NumberOfMaxLevelUpgradesIsChangedEvent, data.AchievementMaxLevelUpgrades);
}

// No counter is kept here; the event carries the race as its enum number.
void PlayerAchievementDataWrapper::ChooseWayOfEvolution(TypeRace race) {
  Raise(ChoseWayOfEvolutionEvent, static_cast<int32_t>(race));
}

void PlayerAchievementDataWrapper::SayAboutOpenedSuperCreature(TypeRace race) {
  Raise(SuperCreatureIsOpenedEvent, static_cast<int32_t>(race));
}

void PlayerAchievementDataWrapper::CreatureCollectionRefresh() {
  // Leaves before touching the progress wrapper when there is no event to invoke.
  if (!CreatureCollectionRefreshEvent) return;
  // Without the progress wrapper there is no collection to count yet.
  const int32_t count = PlayerDataState::DataProgress
                            ? PlayerDataState::DataProgress->CreatureCollection().GetNumberOfCreaturesInColletion()
                            : 0;
  CreatureCollectionRefreshEvent.invoke(count);
}

void PlayerAchievementDataWrapper::ComplitePurchasingCreature() {
  Raise(PurchaseCreatureEvent, Increment(Data().AchievementPurchaseCreature));
}

void PlayerAchievementDataWrapper::CollectFromPiggyBank() {
  Raise(CollectFromPiggyBankEvent, Increment(Data().AchievementCollectFromPiggyBank));
}

// This and the two settings and credits reports store nothing: the 1 is a fixed argument, not a
// running total.
void PlayerAchievementDataWrapper::CollectFromFullPiggyBank() { Raise(CollectFromFullPiggyBankEvent, 1); }

void PlayerAchievementDataWrapper::OpenSettings() { Raise(OpenSettingsEvent, 1); }

void PlayerAchievementDataWrapper::OpenCredits() { Raise(OpenCreditsEvent, 1); }

void PlayerAchievementDataWrapper::SwitchBetweenEras() {
  Raise(EraSwitchEvent, Increment(Data().AchievementSwitchBetweenEras));
}

void PlayerAchievementDataWrapper::SayAboutReturnToTheGame() {
  Raise(ReturnToTheGameEvent, Increment(Data().AchievementReturnToTheGame));
}

void PlayerAchievementDataWrapper::SetIdleTime(int32_t time) {
  PlayerAchievementData& data = Data();
  // An equal time is ignored as well. With 10 stored, another 10 changes nothing and raises no
  // event, while 12 is stored and raised.
  if (time <= data.AchievementIdleLength) return;
  data.AchievementIdleLength = time;
  Raise(PlayerDidNothing, time);
}

void PlayerAchievementDataWrapper::SayAboutComplitenessOfSpaceMission() {
  Raise(SpaceMissionIsComplitedEvent, Increment(Data().AchievementSpaceMissions));
}

void PlayerAchievementDataWrapper::SayAboutPurchasedPlanet() {
  Raise(PurchasePlanetEvent, Increment(Data().AchievementPlanetPurchase));
}

void PlayerAchievementDataWrapper::SayAboutUnlockAchievement(bool isOpenPopup) {
  if (!UnlockAchievementEvent) return;
  // The count cannot be negative, so handlers can tell -1 apart from every real number of levels,
  // including 0.
  UnlockAchievementEvent.invoke(isOpenPopup ? -1 : GetNumberOfUnlockAchievements());
}

int32_t PlayerAchievementDataWrapper::GetNumberOfUnlockAchievements() const {
  return static_cast<int32_t>(Data().Achievements.size());
}

int32_t PlayerAchievementDataWrapper::GetNumberOfRewardedAchievements() const {
  const auto& items = Data().Achievements;
  // The items are dereferenced without a null test, here and in the other list queries, because
  // the constructor removed null entries; anything added to the list later must be non-null too.
  return static_cast<int32_t>(
      std::count_if(items.begin(), items.end(), [](const auto& i) { return i->IsRewardGotten; }));
}

// Looks at the key alone, whereas AddAchievement treats kind and key together as the identity. If
// two kinds share a key, the entry earlier in the list is returned.
std::shared_ptr<AchievementItem> PlayerAchievementDataWrapper::GetAchievementItem(const std::string& key) const {
  const auto& items = Data().Achievements;
  auto found = std::find_if(items.begin(), items.end(), [&key](const auto& i) { return i->Key == key; });
  return found == items.end() ? nullptr : *found;
}

// No level number is stored: three entries of a kind mean level 3, and none means level 0.
int32_t PlayerAchievementDataWrapper::GetLevelOfAchievement(TypeAchievement typeAchievement) const {
  const auto& items = Data().Achievements;
  return static_cast<int32_t>(std::count_if(
      items.begin(), items.end(), [typeAchievement](const auto& i) { return i->TypeAchievement == typeAchievement; }));
}

PlayerAchievementDataWrapper::Items PlayerAchievementDataWrapper::GetAchievementsByType(
    TypeAchievement typeAchievement) const {
  // The vector is a new one, but its pointers share the record's items, so changing an item
  // through the result changes the stored one.
  Items out;
  for (const auto& item : Data().Achievements)
    if (item->TypeAchievement == typeAchievement) out.push_back(item);
  return out;
}

void PlayerAchievementDataWrapper::AddAchievement(TypeAchievement typeAchievement, const std::string& key) {
  auto& items = Data().Achievements;
  const bool known = std::any_of(items.begin(), items.end(),
                                 [&](const auto& i) { return i->TypeAchievement == typeAchievement && i->Key == key; });
  // New levels go to the end, which keeps the list in the order they were added. No event is
  // raised here; SayAboutUnlockAchievement announces the count in a separate call.
  if (!known) items.push_back(std::make_shared<AchievementItem>(typeAchievement, key));
}

void PlayerAchievementDataWrapper::DeleteAchievements(TypeAchievement type) {
  // Dropping every entry of the kind puts its level back to 0, while the action counters keep
  // their values.
  std::erase_if(Data().Achievements, [type](const auto& i) { return i->TypeAchievement == type; });
}

void PlayerAchievementDataWrapper::ClearAllAchievements() {
  // The record is overwritten in place, so the pointer held here and the owner's reference still
  // name the same object. No change events are raised, so subscribers are not told about the
  // zeroed counters.
  PlayerAchievementData& data = Data();
  // Everything but the levels is a counter: a fresh record zeroes them all at once.
  data = PlayerAchievementData{};
  engine::Log::warning("ClearedAllAchievements");
}

void PlayerAchievementDataWrapper::Dispose() {
  // The events are listed by hand, so a newly added one must be entered here too or it keeps its
  // subscribers.
  for (auto* event :
       {&NumberOfClicksIsChangedEvent, &NumberOfMergesIsChangedEvent, &NumberOfPurchasedUpgradesIsChangedEvent,
        &NumberOfMaxLevelUpgradesIsChangedEvent, &ChoseWayOfEvolutionEvent, &SuperCreatureIsOpenedEvent,
        &CreatureCollectionRefreshEvent, &PurchaseCreatureEvent, &CollectFromPiggyBankEvent,
        &CollectFromFullPiggyBankEvent, &OpenSettingsEvent, &OpenCreditsEvent, &EraSwitchEvent, &ReturnToTheGameEvent,
        &PlayerDidNothing, &SpaceMissionIsComplitedEvent, &PurchasePlanetEvent, &UnlockAchievementEvent})
    event->clear();
  // Only the pointer is dropped; the record belongs to the caller and keeps its contents.
  playerAchievementData = nullptr;
}
