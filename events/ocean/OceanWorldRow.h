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
                                      .FirstOfferTimer = TypeTimer::OceanEventFirstOfferPurchase,
                                      .SecondOfferTimer = TypeTimer::OceanEventSecondOfferPurchase,
                                      .StoreSectionTitleKey = "OceanEvent.Store.Title",
                                      .AnalyticsPrefix = "oe_event_"};
};
