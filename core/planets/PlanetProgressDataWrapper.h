#pragma once

#include <memory>
#include <vector>

#include "core/data/PlanetProgressData.h"
#include "core/data/TypeMoney.h"
#include "core/planets/PlanetImprovementsDataWrapper.h"
#include "engine/core/Event.h"

// What the player reached on one planet: open regions, discovered creatures, creature-store counts, race and
// evolution choices. Creature id = region * 6 + position; creatures are discovered in id order.
class PlanetProgressDataWrapper {
 public:
  static constexpr int CreaturesInRegion = 6;
  // Until the creature database exists: how many creatures the collection knows.
  static constexpr int CountCreaturesInUniverse = 25;

  PlanetProgressDataWrapper(PlanetProgressData& record, int planetIndex);

  engine::Event<int> OpenedNewCreatureEvent;
  engine::Event<> NumberOfOpenedRegionChangedEvent;
  std::unique_ptr<PlanetImprovementsDataWrapper> PlanetImprovementsData;

  PlanetProgressData& GetData() { return planetProgressData; }
  int GetPlanetIndex() const { return planetIndex; }

  int GetNumberOpenedRegions() const { return static_cast<int>(planetProgressData.OpenedRegions.size()); }
  bool IsRegionOpened(int idRegion) const { return idRegion < GetNumberOpenedRegions(); }
  // 0 for a region that is not open.
  int GetNumberOpenedCreaturesInRegion(int idRegion) const;
  int GetNumberOpenedCreatures() const;
  bool IsCreatureOpened(int idCreature, int idCreatureRegion) const;
  // Discovers every creature up to that id, each with its own event.
  void CreatureIsAppeared(int idCreature);
  void AddNewCreatureInRegion(int idRegion, int idNewCreature);

  // Regions and creatures that are not open read as false and are not written.
  bool IsRegionShowed(int idRegion) const;
  void SetRegionStatusAsShowed(int idRegion);
  bool IsCreatureShowedInWiki(int idCreature) const;
  void SetCreatureAsShowedInWiki(int idCreature);
  bool AreThereAnyNotShowedTypeCreatureInWiki() const;
  bool IsShowedInStore(int idCreature) const;
  void SetCreatureAsShowedInStore(int idCreature);

  int GetNumberAvailableCreaturesInStore() const;
  std::vector<bool> GetArrayStatesOfShowingCreaturesInStore();
  void FixNumberOfBoughtCreaturesList(int adding);
  int GetCountOfBoughtCreature(int idCreature, TypeMoney typeMoney);
  void CreatureWasBought(int idCreature, TypeMoney typeMoney);
  int GetCountBoughtCreature() const;
  bool IsCountOfCreatureBougth3() const;
  bool IsCountOfCreatureBougth1() const;
  void ClearProgress();

  TypeRace ActualRace() const { return planetProgressData.ActualRace; }
  void SetActualRace(TypeRace value) { planetProgressData.ActualRace = value; }
  bool IsChoosedWayOfEvolution() const { return planetProgressData.IsChoosedWayOfEvolution; }
  void SetIsChoosedWayOfEvolution(bool value) { planetProgressData.IsChoosedWayOfEvolution = value; }
  bool HasChoosenSecondWayOfEvolution() const { return planetProgressData.HasChoosenSecondWayOfEvolution; }
  void SetHasChoosenSecondWayOfEvolution(bool value) { planetProgressData.HasChoosenSecondWayOfEvolution = value; }
  double LastIssuedBubbleFirstWorldTime() const { return planetProgressData.LastIssuedBubbleFirstWorldTime; }
  void SetLastIssuedBubbleFirstWorldTime(double value) { planetProgressData.LastIssuedBubbleFirstWorldTime = value; }
  bool FirstSeenPlanet() const { return planetProgressData.FirstSeenPlanet; }
  void SetFirstSeenPlanet(bool value) { planetProgressData.FirstSeenPlanet = value; }

  void Unsubscribe() { OpenedNewCreatureEvent.clear(); }

 private:
  OpenedCreatureInfo* FindCreature(int idCreature) const;
  CreatureShopInfoData* FindShopEntry(int idCreature) const;
  void GrowShopList(std::size_t size);
  void OfferToCollection(int idCreature, TypeRace race);
  int MaxCreatureId() const;

  int planetIndex;
  PlanetProgressData& planetProgressData;
};
