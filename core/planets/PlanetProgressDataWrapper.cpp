/*
 * Reads and changes one planet's saved progress record in place, and tells listeners through
 * events when a creature or region opens. Discovery runs from CreatureIsAppeared through
 * AddNewCreatureInRegion, which extends the region and shop lists and offers the creature to the
 * player's collection. Open creatures are found by splitting the id into region and position,
 * while shop entries use the id itself as position, so the two lists can cover different ids. The
 * record is held by reference and has to outlive the wrapper.
 */
#include "core/planets/PlanetProgressDataWrapper.h"

#include <algorithm>

#include "core/PlayerDataState.h"
#include "core/planets/PlanetProgressDataWrapperInitializer.h"
#include "core/planets/RaceTree.h"
#include "core/wrappers/PlayerProgressDataWrapper.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"

// Init runs first so that an old save is patched before anything reads it; the improvements
// wrapper is then built on a part of the same record.
PlanetProgressDataWrapper::PlanetProgressDataWrapper(PlanetProgressData& record, int planetIndex)
    : planetIndex(planetIndex), planetProgressData(record) {
  PlanetProgressDataWrapperInitializer::Init(planetProgressData);
  PlanetImprovementsData = std::make_unique<PlanetImprovementsDataWrapper>(planetProgressData.Improvements);
}

int PlanetProgressDataWrapper::GetNumberOpenedCreaturesInRegion(int idRegion) const {
  if (idRegion < 0 || idRegion >= GetNumberOpenedRegions()) return 0;
  const auto& region = planetProgressData.OpenedRegions[static_cast<std::size_t>(idRegion)];
  return region ? static_cast<int>(region->OpenedCreatures.size()) : 0;
}

int PlanetProgressDataWrapper::GetNumberOpenedCreatures() const {
  int count = 0;
  for (int region = 0; region < GetNumberOpenedRegions(); ++region) count += GetNumberOpenedCreaturesInRegion(region);
  return count;
}

// Compares the id with the highest one discovered in the region. Region 1 with 3 creatures gives 1
// * 6 + 3 - 1 = 8, so 8 passes and 9 fails. The caller has to pass the creature's own region, as
// the pair is not checked.
bool PlanetProgressDataWrapper::IsCreatureOpened(int idCreature, int idCreatureRegion) const {
  // IsRegionOpened tests only the upper bound, so negative ids are turned away here.
  if (idCreatureRegion < 0 || !IsRegionOpened(idCreatureRegion)) return false;
  return idCreatureRegion * CreaturesInRegion + GetNumberOpenedCreaturesInRegion(idCreatureRegion) - 1 >= idCreature;
}

void PlanetProgressDataWrapper::CreatureIsAppeared(int idCreature) {
  // Ids have no gaps, so the number already open is also the next id to discover. With 5 open and
  // idCreature 7, creature 5 goes to region 0, and 6 and 7 go to region 1. An id already open adds
  // nothing.
  for (int id = GetNumberOpenedCreatures(); id <= idCreature; ++id) {
    AddNewCreatureInRegion(id / CreaturesInRegion, id);
    // Sent after the creature is stored, so a listener that asks this wrapper finds it open.
    OpenedNewCreatureEvent.invoke(id);
  }
}

void PlanetProgressDataWrapper::AddNewCreatureInRegion(int idRegion, int idNewCreature) {
  auto& regions = planetProgressData.OpenedRegions;
  if (idRegion >= 0 && idRegion < GetNumberOpenedRegions() && regions[static_cast<std::size_t>(idRegion)]) {
    regions[static_cast<std::size_t>(idRegion)]->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
  } else {
    // The new region takes the next place whatever the id says: regions open in order.
    auto region = std::make_shared<RegionInfo>();
    region->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
    regions.push_back(std::move(region));
    // The region already holds its first creature here, but that creature's shop entry and
    // collection offer come after this event.
    NumberOfOpenedRegionChangedEvent.invoke();
  }
  planetProgressData.CreatureShopInfoDatas.push_back(std::make_shared<CreatureShopInfoData>());
  // Until the creature database lists each creature's races, every creature takes the planet's race.
  if (idNewCreature < CountCreaturesInUniverse) OfferToCollection(idNewCreature, planetProgressData.ActualRace);
}

bool PlanetProgressDataWrapper::IsRegionShowed(int idRegion) const {
  if (idRegion < 0 || idRegion >= GetNumberOpenedRegions()) return false;
  const auto& region = planetProgressData.OpenedRegions[static_cast<std::size_t>(idRegion)];
  return region && region->IsShowedForPlayer;
}

void PlanetProgressDataWrapper::SetRegionStatusAsShowed(int idRegion) {
  if (idRegion < 0 || idRegion >= GetNumberOpenedRegions()) return;
  if (auto& region = planetProgressData.OpenedRegions[static_cast<std::size_t>(idRegion)])
    region->IsShowedForPlayer = true;
}

// Creature 8 splits into region 8 / 6 = 1 and position 8 - 6 * 1 = 2. The record owns the result,
// so do not keep the pointer past ClearProgress, which replaces the regions. It can be written
// through although the method is const, because constness does not reach through a shared_ptr.
OpenedCreatureInfo* PlanetProgressDataWrapper::FindCreature(int idCreature) const {
  if (idCreature < 0) return nullptr;
  const int region = idCreature / CreaturesInRegion;
  const int position = idCreature - CreaturesInRegion * region;
  if (region >= GetNumberOpenedRegions()) return nullptr;
  const auto& info = planetProgressData.OpenedRegions[static_cast<std::size_t>(region)];
  if (!info || position >= static_cast<int>(info->OpenedCreatures.size())) return nullptr;
  return info->OpenedCreatures[static_cast<std::size_t>(position)].get();
}

// Null for an id the list has not grown to yet, as happens after ClearProgress empties it.
CreatureShopInfoData* PlanetProgressDataWrapper::FindShopEntry(int idCreature) const {
  const auto& shop = planetProgressData.CreatureShopInfoDatas;
  if (idCreature < 0 || idCreature >= static_cast<int>(shop.size())) return nullptr;
  return shop[static_cast<std::size_t>(idCreature)].get();
}

bool PlanetProgressDataWrapper::IsCreatureShowedInWiki(int idCreature) const {
  const OpenedCreatureInfo* info = FindCreature(idCreature);
  return info && info->IsShowedInWiki;
}

void PlanetProgressDataWrapper::SetCreatureAsShowedInWiki(int idCreature) {
  if (OpenedCreatureInfo* info = FindCreature(idCreature)) info->IsShowedInWiki = true;
}

// Null regions and creatures are passed over, so a planet with nothing open gives false.
bool PlanetProgressDataWrapper::AreThereAnyNotShowedTypeCreatureInWiki() const {
  for (const auto& region : planetProgressData.OpenedRegions) {
    if (!region) continue;
    for (const auto& creature : region->OpenedCreatures)
      if (creature && !creature->IsShowedInWiki) return true;
  }
  return false;
}

bool PlanetProgressDataWrapper::IsShowedInStore(int idCreature) const {
  const CreatureShopInfoData* entry = FindShopEntry(idCreature);
  return entry && entry->IsShowedInStore;
}

void PlanetProgressDataWrapper::SetCreatureAsShowedInStore(int idCreature) {
  if (CreatureShopInfoData* entry = FindShopEntry(idCreature)) entry->IsShowedInStore = true;
}

int PlanetProgressDataWrapper::MaxCreatureId() const { return RaceTree::GetMaxCreature(planetProgressData.ActualRace); }

int PlanetProgressDataWrapper::GetNumberAvailableCreaturesInStore() const {
  // With 8 open the answer is 7 if the race's limit allows it; with 1 open, 0 is raised to 1.
  // std::clamp needs its lower bound not above the upper, so the limit has to be at least 1.
  return std::clamp(GetNumberOpenedCreatures() - 1, 1, MaxCreatureId());
}

void PlanetProgressDataWrapper::GrowShopList(std::size_t size) {
  auto& shop = planetProgressData.CreatureShopInfoDatas;
  while (shop.size() < size) shop.push_back(std::make_shared<CreatureShopInfoData>());
}

std::vector<bool> PlanetProgressDataWrapper::GetArrayStatesOfShowingCreaturesInStore() {
  const int n = GetNumberAvailableCreaturesInStore();
  // Leaves one entry more than the loop reads: 7 available creatures need at least 8 entries.
  // Asking for the states can therefore lengthen the saved list.
  if (static_cast<int>(planetProgressData.CreatureShopInfoDatas.size()) <= n)
    GrowShopList(static_cast<std::size_t>(n) + 1);
  std::vector<bool> states;
  for (int id = 0; id < n; ++id) states.push_back(IsShowedInStore(id));
  return states;
}

void PlanetProgressDataWrapper::FixNumberOfBoughtCreaturesList(int adding) {
  // Adds this many entries, where GrowShopList aims for a total size; zero or a negative number
  // adds none.
  for (int i = 0; i < adding; ++i)
    planetProgressData.CreatureShopInfoDatas.push_back(std::make_shared<CreatureShopInfoData>());
}

int PlanetProgressDataWrapper::GetCountOfBoughtCreature(int idCreature, TypeMoney typeMoney) {
  if (idCreature < 0) return 0;
  // Asking about creature 9 with 4 entries stored grows the list to 10.
  if (idCreature >= static_cast<int>(planetProgressData.CreatureShopInfoDatas.size()))
    GrowShopList(static_cast<std::size_t>(idCreature) + 1);
  const CreatureShopInfoData* entry = FindShopEntry(idCreature);
  if (!entry) return 0;
  switch (typeMoney) {
    case TypeMoney::Diamond:
      return entry->NumberOfPurchasesForDiamonds;
    case TypeMoney::Coin:
      return entry->NumberOfPurchasesForCoins;
    default:
      return 0;
  }
}

void PlanetProgressDataWrapper::CreatureWasBought(int idCreature, TypeMoney typeMoney) {
  // The list is not grown here, so a purchase is counted only if its entry exists;
  // GetCountOfBoughtCreature for the same id makes one.
  if (CreatureShopInfoData* entry = FindShopEntry(idCreature)) {
    if (typeMoney == TypeMoney::Diamond) ++entry->NumberOfPurchasesForDiamonds;
    if (typeMoney == TypeMoney::Coin) ++entry->NumberOfPurchasesForCoins;
  }
  if (OpenedCreatureInfo* info = FindCreature(idCreature)) info->IsBoughtInStore = true;
}

int PlanetProgressDataWrapper::GetCountBoughtCreature() const {
  int total = 0;
  for (const auto& entry : planetProgressData.CreatureShopInfoDatas)
    if (entry) total += entry->NumberOfPurchasesForCoins + entry->NumberOfPurchasesForDiamonds;
  return total;
}

static int BoughtBesidesQuickBuying(int total) {
  // Without loaded statistics nothing is subtracted. With 4 bought and 2 of them quick, 2 remain,
  // so IsCountOfCreatureBougth3 is still false.
  const int quick =
      PlayerDataState::DataStatistic ? PlayerDataState::DataStatistic->GetData().NumberOfQuickBuyingCreatures : 0;
  return total - quick;
}

bool PlanetProgressDataWrapper::IsCountOfCreatureBougth3() const {
  return BoughtBesidesQuickBuying(GetCountBoughtCreature()) > 2;
}

bool PlanetProgressDataWrapper::IsCountOfCreatureBougth1() const {
  // An exact match, so it turns false again at the second counted purchase.
  return BoughtBesidesQuickBuying(GetCountBoughtCreature()) == 1;
}

void PlanetProgressDataWrapper::ClearProgress() {
  planetProgressData.ActualRace = TypeRace::Simple;
  planetProgressData.IsChoosedWayOfEvolution = false;
  planetProgressData.HasChoosenSecondWayOfEvolution = false;
  std::vector<std::shared_ptr<RegionInfo>> regions;
  regions.reserve(5);
  auto first = std::make_shared<RegionInfo>();
  first->IsShowedForPlayer = true;
  first->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
  regions.push_back(std::move(first));
  planetProgressData.OpenedRegions = std::move(regions);
  // Stays empty although creature 0 is open; entries are made again on demand or by new
  // discoveries.
  planetProgressData.CreatureShopInfoDatas.clear();
  // Creature 0 did not pass through AddNewCreatureInRegion, so it is offered here.
  OfferToCollection(0, TypeRace::Simple);
  // Comes last so that listeners see the finished reset. The region-count event is not sent.
  OpenedNewCreatureEvent.invoke(0);
}

// Until the collection wrapper exists: a creature and race enter the collection once, with a reward waiting.
void PlanetProgressDataWrapper::OfferToCollection(int idCreature, TypeRace race) {
  if (!PlayerDataState::DataProgress) return;
  auto& collection = PlayerDataState::DataProgress->GetData().CreatureCollectionList;
  // Id and race together form the key: creature 0 can be listed once as Simple and once as
  // Hybrids. A repeated pair leaves the existing item as it is.
  for (const auto& item : collection)
    if (item && item->IdCreature == idCreature && item->Race == race) return;
  collection.push_back(std::make_shared<CreatureCollectionItem>(idCreature, race, true));
}
