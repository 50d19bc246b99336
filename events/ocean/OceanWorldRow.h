#pragma once

#include "events/world/WorldTraits.h"

// The Ocean world.
struct OceanWorldRow {
  static constexpr WorldTraits Traits{.Type = TypeGameEvent::Ocean,
                                      .SaveRootKey = "OceanEvent",
                                      .FirstCreaturesKey = "AmountOfBoughtFirstCreatures",
                                      .CreaturesKey = "Creatures",
                                      .CollectionKey = "CreaturesCollectionList",
                                      .AllSeasonsFirstCreaturesKey = "AllSeasonsAmountOfFirstCreatures",
                                      .ControllerName = "OceanEventController",
                                      .LockedPlanetTitleKey = "OceanEvent.StartEventPopup.Title",
                                      .NextSeasonTitleKey = "OceanEvent.StartEventPopup.Title",
                                      .FirstOfferTimer = TypeTimer::OceanEventFirstOfferPurchase,
                                      .SecondOfferTimer = TypeTimer::OceanEventSecondOfferPurchase,
                                      .AnalyticsPrefix = "oe_event_"};
};
