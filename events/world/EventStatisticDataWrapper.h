/*
 * Gives a world's statistics one place to be written and read, behind separate setter and getter
 * interfaces. Most getters take a flag choosing between the current season and all seasons, and Of
 * turns it into a record. Counters written through AddToBoth rise in both records, while the
 * all-seasons totals of restarts and first creatures are raised on their own, their season values
 * being held by the save wrapper.
 */
#pragma once

#include "events/framework/WorldStatisticData.h"
#include "events/world/IEventStatiscticGetter.h"
#include "events/world/IEventStatiscticSetter.h"

// Declared, not included: the save wrapper's header includes this one, and a pointer is enough
// here.
class EventDataWrapper;

// The only reader and writer of a world's two statistics records; made by the world's save wrapper.
class EventStatisticDataWrapper : public IEventStatiscticSetter, public IEventStatiscticGetter {
 public:
  // Keeps the addresses of all three arguments and owns none, so the wrapper and both records have
  // to outlive this object.
  EventStatisticDataWrapper(EventDataWrapper& eventData, WorldStatisticData& season, WorldStatisticData& allSeasons)
      : eventData(&eventData), statisticData(&season), statisticGlobalData(&allSeasons) {}

  void AddDwEventOpenCount() override;
  void AddDwEventClickCount() override;
  void AddDwEventAdInterstitialWatched() override;
  void AddDwEventAdRewardWatched() override;
  void AddDwEventShareCount() override;
  void SetDwEventTimeAfterComplete(double time) override;
  void AddDwEventSessionCount() override;
  void AddDwSpentDiamonds(double amount) override;
  void AddSeasonsCount() override;

  int GetDwEventProgress(bool allSeasons) override;
  int GetDwEventOpenCount(bool allSeasons) override { return Of(allSeasons).EventOpenCount; }
  int GetDwEventClickCount(bool allSeasons) override { return Of(allSeasons).EventClickCount; }
  int GetDwEventAdInterstitialWatched(bool allSeasons) override { return Of(allSeasons).EventAdInterstitialWatched; }
  int GetDwEventAdRewardWatched(bool allSeasons) override { return Of(allSeasons).EventAdRewardWatched; }
  int GetDwEventShareCount(bool allSeasons) override { return Of(allSeasons).EventShareCount; }
  int GetDwEventFirstInSessionCount(bool allSeasons) override { return Of(allSeasons).EventFirstInSessionCount; }
  int GetDwEventFirstCreatureCount(bool allSeasons) override;
  double GetDwEventTimeAfterComplete(bool allSeasons) override { return Of(allSeasons).EventTimeAfterComplete; }
  int GetDwEventSessionCount(bool allSeasons) override { return Of(allSeasons).EventSessionCount; }
  int GetDwEventRestartCount(bool allSeasons) override;
  double GetDwSpentDiamonds(bool allSeasons) override { return Of(allSeasons).SpentDiamonds; }
  int GetSeasonsCount() override { return statisticData->SeasonsCount; }

  // Raises the all-seasons total alone: the season's own restarts are counted in the save wrapper,
  // so a restart has to be reported in both places.
  void AddAllSeasonsRestarts() { ++statisticGlobalData->AllSeasonsAmountOfRestartsEvent; }
  void AddAllFirstCreatures() { ++statisticGlobalData->AllSeasonsAmountOfFirstCreatures; }
  // The season record back to zero; the all-seasons counters stay.
  void ClearSeasonData() { statisticData->Clear(); }
  bool GetDwEventFirstOfferBuyStatus() const { return statisticData->EventBoughtFirstOffer; }
  bool GetDwEventSecondOfferBuyStatus() const { return statisticData->EventBoughtSecondOffer; }
  void SetDwEventFirstOfferIsBought() { statisticData->EventBoughtFirstOffer = true; }
  void SetDwEventSecondOfferIsBought() { statisticData->EventBoughtSecondOffer = true; }

 private:
  WorldStatisticData& Of(bool allSeasons) { return allSeasons ? *statisticGlobalData : *statisticData; }
  // One more in the season and over all seasons.
  template <class Field>
  void AddToBoth(Field WorldStatisticData::*field, Field amount) {
    // Both parameters fix Field, so the amount must have exactly the member's type: the int 1 fits
    // EventOpenCount, while SpentDiamonds takes a double.
    statisticData->*field += amount;
    statisticGlobalData->*field += amount;
  }

  EventDataWrapper* eventData;
  WorldStatisticData* statisticData;
  WorldStatisticData* statisticGlobalData;
  // No opening counted in this run yet.
  bool firstOpenPlanetInSession = true;
};
