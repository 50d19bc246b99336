#pragma once

#include "events/world/WorldTraits.h"

// The WorldOfRaptors world.
struct RaptorsWorldRow {
  static constexpr WorldTraits Traits{.Type = TypeGameEvent::WorldOfRaptors,
                                      .SaveRootKey = "WorldOfRaptors",
                                      .FirstCreaturesKey = "AmountOfBoughtFirstRaptors",
                                      .CreaturesKey = "Raptors",
                                      .CollectionKey = "RaptorsCollectionList",
                                      .AllSeasonsFirstCreaturesKey = "AllSeasonsAmountOfFirstRaptors",
                                      .ControllerName = "WorldOfRaptorsEventController",
                                      .FirstOfferTimer = TypeTimer::RaptorEventFirstOfferPurchase,
                                      .SecondOfferTimer = TypeTimer::RaptorEventSecondOfferPurchase,
                                      .ShortSeasonStart = 1565913600,
                                      .ShortSeasonRewardScore = 5370,
                                      .AnalyticsPrefix = "dw_event_",
                                      .CountsSessionsAndAds = true,
                                      .RewardPlanetId = 7,
                                      .RewardPlanetRace = TypeRace::Dragons,
                                      .TextKeyPrefix = "RaptorsEvent",
                                      .RankLabelKey = "RaptorsEvent.EndSeasonPopup.RankText",
                                      .RewardFailureText = "Unable to create rewards for the Raptor Enemy Event"};
};
