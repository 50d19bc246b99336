#pragma once

#include "events/world/WorldTraits.h"

// The Avian world: the Ocean world's record keys under its own root.
struct AvianWorldRow {
  static constexpr WorldTraits Traits{.Type = TypeGameEvent::Avian,
                                      .SaveRootKey = "AvianEvent",
                                      .FirstCreaturesKey = "AmountOfBoughtFirstCreatures",
                                      .CreaturesKey = "Creatures",
                                      .CollectionKey = "CreaturesCollectionList",
                                      .AllSeasonsFirstCreaturesKey = "AllSeasonsAmountOfFirstCreatures",
                                      .ControllerName = "AvianEventController",
                                      .LockedPlanetTitleKey = "AvianEvent.StartEventPopup.Title",
                                      .NextSeasonTitleKey = "AvianEvent.StartEventPopup.Title",
                                      .FirstOfferTimer = TypeTimer::AvianEventFirstOfferPurchase,
                                      .SecondOfferTimer = TypeTimer::AvianEventSecondOfferPurchase,
                                      .AnalyticsPrefix = "oe_event_"};
};
