/*
 * Describes one world purely as compile-time data, which the shared world code reads through
 * WorldTraits instead of branching on the world. EventDataWrapper, for example, takes its offer
 * timers and reward threshold from such a row, and EventAnalytics its key prefix. The object is
 * static, so code may keep a pointer to it for the whole run.
 */
#pragma once

#include "events/traits/WorldTraits.h"

// The WorldOfRaptors world.
struct RaptorsWorldRow {
  // Designated initializers must follow the order in which WorldTraits declares its fields, so a
  // new field goes in at its declared place. Fields left out keep their defaults: the shared offer
  // product keys and notice texts, for instance, and MigratesLegacyScore, which stays true. The
  // save keys name places in records already written, so changing one would detach existing
  // progress. The short-season pair works together: a season whose StartDate is exactly 1565913600
  // gives the planet from a score of 5370, while other seasons use the common threshold.
  static constexpr WorldTraits Traits{.Type = TypeGameEvent::WorldOfRaptors,
                                      .SaveRootKey = "WorldOfRaptors",
                                      .FirstCreaturesKey = "AmountOfBoughtFirstRaptors",
                                      .CreaturesKey = "Raptors",
                                      .CollectionKey = "RaptorsCollectionList",
                                      .AllSeasonsFirstCreaturesKey = "AllSeasonsAmountOfFirstRaptors",
                                      .ControllerName = "WorldOfRaptorsEventController",
                                      .HasPortal = true,
                                      .LockedPlanetTitleKey = "RaptorsEvent.InfoEventPopup.Title",
                                      .NextSeasonTitleKey = "RaptorsEvent.StartEventPopup.Title",
                                      .AnnouncementPlanetNameKey = "planet_name_8",
                                      .AnnouncementMessageKey = "RaptorsEvent.Popup.AnouncementAboutNewPlanet.Message",
                                      .AnnouncementTitleKey = "RaptorsEvent.StartEventPopup.Title",
                                      .CreatureNamePrefix = "RaptorsEvent.Creature.Name.",
                                      .CreatureDescriptionPrefix = "RaptorsEvent.Creature.Description.",
                                      .InfoShareMessageKey = "RaptorsEvent.EndEventPopup.ShareMessage",
                                      .EncyclopediaOpensCollection = true,
                                      .FirstOfferTimer = TypeTimer::RaptorEventFirstOfferPurchase,
                                      .SecondOfferTimer = TypeTimer::RaptorEventSecondOfferPurchase,
                                      .StoreSectionTitleKey = "RaptorsEvent.Store.Title",
                                      .AmberBoxPopupName = "GameEventSystem.GameEvents.EventStartCollectedPopup",
                                      .AmberBoxPopupPath = "Popups/Events/EventStartCollectedPopup",
                                      .AmberNoticeId = 5,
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
