/*
 * Moves a single-world save into the per-planet layout by building planet 0 from the old
 * player-wide lists. The shop entries, improvements and regions are repaired first, then handed to
 * the planet along with the field contents, and the old lists are emptied last. The order matters,
 * because several steps read lists that a later step moves away or clears.
 */
#include "core/migrators/MigratorToPlanetsFeature.h"

#include <algorithm>

#include "core/planets/ImprovementDataItemWrapper.h"

// Older saves hold their lists as plain lists: a list the save lacked reads as empty, so "missing" and "empty"
// are one case here.
void MigratorToPlanetsFeature::Migrate() {
  // A save that already has a planet skips the whole migration, as the steps below would otherwise
  // run on lists no longer in use.
  if (!planetData.PlanetsList.empty()) return;
  const auto planet = planetData.CreateNewPlanetItem(0, playerProgressData.ActualRace, false);
  PlanetProgressData& progress = planet->PlanetProgressData;
  progress.ActualRace = playerProgressData.ActualRace;
  // FixShowedCatsInStore appends, and entries already present would shift the positions that stand
  // for creatures.
  progress.CreatureShopInfoDatas.clear();
  playerProgressData.CreatureCollectionList.clear();
  FixShowedCatsInStore(progress);

  const auto& oldRegions = playerProgressData.OpenedCatsInRegion;
  // The third region counts only when it exists, is not null and has at least one opened cat.
  progress.IsChoosedWayOfEvolution = oldRegions.size() > 2 && oldRegions[2] && !oldRegions[2]->OpenedCats.empty();
  progress.MergeCount = playerProgressData.MergeCount;
  InitImprovements(progress);
  // This has to come before InitOpenedRaceCats, which uses the regions without a null check, and
  // both have to come before the list is moved to the planet.
  InitOpenedCatsRegion();
  InitOpenedRaceCats();

  progress.OpenedRegions = std::move(playerProgressData.OpenedCatsInRegion);
  const auto& regions = progress.OpenedRegions;
  // OpenedCreatures was just filled from OpenedCats, so this asks whether the fourth region had an
  // opened cat. If so, the race copied from the player above is overridden.
  if (regions.size() >= 4 && regions[3] && !regions[3]->OpenedCreatures.empty()) {
    progress.ActualRace = TypeRace::Biomass;
    progress.HasChoosenSecondWayOfEvolution = true;
  }

  PlanetResourceData& field = planet->PlanetResourceData;
  field.Capsules = std::move(playerResourcesData.Capsules);
  field.StoreBoxes = std::move(playerResourcesData.StoreBoxes);
  field.Cretures.clear();
  // Null entries are dropped here, and the others become new CreatureItem objects.
  for (const auto& cat : playerResourcesData.Cats)
    if (cat) field.Cretures.push_back(std::make_shared<CreatureItem>(*cat));

  // Some of these lists were moved from and are in an unspecified state; clearing makes them
  // reliably empty.
  playerProgressData.CountOfBoughtCatsForMoney.clear();
  playerProgressData.CountOfBoughtCats.clear();
  playerProgressData.OpenedRaceCats.clear();
  playerProgressData.improvements.clear();
  playerProgressData.OpenedCatsInRegion.clear();
  playerResourcesData.Capsules.clear();
  playerResourcesData.StoreBoxes.clear();
  playerResourcesData.Cats.clear();
}

void MigratorToPlanetsFeature::FixShowedCatsInStore(PlanetProgressData& planet) {
  const auto& forMoney = playerProgressData.CountOfBoughtCatsForMoney;
  // A null entry becomes a default one instead of being skipped, so later creatures keep their
  // positions.
  for (const auto& old : forMoney)
    planet.CreatureShopInfoDatas.push_back(old ? std::make_shared<CreatureShopInfoData>(*old)
                                               : std::make_shared<CreatureShopInfoData>());
  // The plain counts only line up with the store list when both have one entry per creature.
  if (playerProgressData.CountOfBoughtCats.size() != forMoney.size()) return;
  // A creature that was bought must have been seen: one purchase for coins or diamonds is enough
  // to mark it as shown.
  for (const auto& entry : planet.CreatureShopInfoDatas)
    if (!entry->IsShowedInStore && (entry->NumberOfPurchasesForCoins != 0 || entry->NumberOfPurchasesForDiamonds != 0))
      entry->IsShowedInStore = true;
}

void MigratorToPlanetsFeature::InitImprovements(PlanetProgressData& planet) {
  auto& list = playerProgressData.improvements;
  // recordOf dereferences the items it passes, so nulls have to go first.
  std::erase(list, nullptr);
  // Returns the first record of that kind, or appends a new one. It returns a shared_ptr, which
  // stays valid when a later push_back reallocates the list.
  auto recordOf = [&list](TypeImprovement kind) {
    for (const auto& item : list)
      if (item->id == static_cast<int32_t>(kind)) return item;
    list.push_back(std::make_shared<ImprovementData>(kind));
    return list.back();
  };
  // The loop relies on the improvement kinds having consecutive values between these two.
  for (int kind = static_cast<int>(TypeImprovement::CreatingCapsuleTime);
       kind <= static_cast<int>(TypeImprovement::CapsuleRegion4); ++kind) {
    ImprovementData& record = *recordOf(static_cast<TypeImprovement>(kind));
    // This test comes before the one that grants access, so a record gains 4 merges once in this
    // loop. An accessible record with 2 ends at 6; an inaccessible one at level 1 with 0 ends at 4
    // and becomes accessible; an inaccessible one at level 0 keeps its count.
    if (record.IsAccessible) record.mergesBeforeActivating += 4;
    if (record.level >= 1 && !record.IsAccessible) {
      record.IsBoughtForUsing = true;
      record.IsAccessible = true;
      record.WasTheFirstPurchase = true;
      record.mergesBeforeActivating += 4;
    }
    // Placed last so that it also covers records whose first purchase was set just above.
    if (record.WasTheFirstPurchase) record.IsShowed = true;
  }
  // Capsule time is treated as bought whatever its level. The check below sees the count after the
  // loop, so this record can gain a further 4.
  const auto capsuleTime = recordOf(TypeImprovement::CreatingCapsuleTime);
  capsuleTime->IsBoughtForUsing = true;
  if (!ImprovementDataItemWrapper(TypeImprovement::CreatingCapsuleTime, capsuleTime).IsAccessibleAndEnoughtMerges())
    capsuleTime->mergesBeforeActivating += 4;
  planet.Improvements = std::move(list);
}

void MigratorToPlanetsFeature::InitOpenedCatsRegion() {
  playerProgressData.IsRegionsShowingFixed = true;
  auto& regions = playerProgressData.OpenedCatsInRegion;
  std::erase(regions, nullptr);
  // A save without regions gets one region with one default cat, so the collection built next has
  // at least one creature.
  if (regions.empty()) {
    regions.reserve(5);
    auto first = std::make_shared<RegionInfo>();
    first->OpenedCats.push_back(std::make_shared<OpenedCatInfo>());
    regions.push_back(std::move(first));
  }
  for (const auto& region : regions) {
    region->IsShowedForPlayer = true;
    // Rebuilt in the order of OpenedCats, with a default entry for a null cat, so the two lists
    // match index by index.
    region->OpenedCreatures.clear();
    for (const auto& cat : region->OpenedCats)
      region->OpenedCreatures.push_back(
          cat ? std::make_shared<OpenedCreatureInfo>(cat->IsShowedInWiki, cat->IsBoughtInStore)
              : std::make_shared<OpenedCreatureInfo>());
  }
}

// Only the number of opened cats matters, not which ones: regions with 10, 12 and 6 cats make 28,
// which is capped at 25 and gives ids 0 to 24.
void MigratorToPlanetsFeature::InitOpenedRaceCats() {
  // The collection only knows 25 creatures.
  constexpr std::size_t MaxCollectionItems = 25;
  std::size_t opened = 0;
  for (const auto& region : playerProgressData.OpenedCatsInRegion) opened += region->OpenedCats.size();
  opened = std::min(opened, MaxCollectionItems);
  auto& raceCats = playerProgressData.OpenedRaceCats;
  raceCats.clear();
  for (std::size_t i = 0; i < opened; ++i) raceCats.push_back(RaceCatInfo{static_cast<int32_t>(i), TypeRace::Simple});
  // The collection was emptied at the start of Migrate, so these are its only entries. They remain
  // after Migrate clears OpenedRaceCats.
  for (const auto& cat : raceCats)
    playerProgressData.CreatureCollectionList.push_back(
        std::make_shared<CreatureCollectionItem>(cat.IdCat, cat.Race, true));
}
