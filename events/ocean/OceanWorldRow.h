/*
 * Describes the Ocean world as one compile-time WorldTraits value: save keys, text keys, popup
 * names, timers, ids and switches. It holds no logic and no changing state.
 */
#pragma once

#include "events/traits/WorldTraits.h"

// The Ocean world: the record keys Avian shares, and the only world whose analytics are sent.
struct OceanWorldRow {
  // Designated initializers have to follow the order in which WorldTraits declares its fields, so
  // a new entry goes at its declared place, not at the end; a field left out takes its default.
  // The locked planet, next season and announcement titles all use one text key, so changing that
  // text changes all three. InfoShareMessageKey is a RaptorsEvent text, not one under this row's
  // TextKeyPrefix. The save keys name stored records: a renamed key would no longer match what was
  // saved under the old name. AmberNoticeId and RewardPlanetId are separate settings that happen
  // to hold the same number.
  static constexpr WorldTraits Traits{.Type = TypeGameEvent::Ocean,
                                      .SaveRootKey = "OceanEvent",
                                      .FirstCreaturesKey = "AmountOfBoughtFirstCreatures",
                                      .CreaturesKey = "Creatures",
                                      .CollectionKey = "CreaturesCollectionList",
                                      .AllSeasonsFirstCreaturesKey = "AllSeasonsAmountOfFirstCreatures",
                                      .ControllerName = "OceanEventController",
                                      .LockedPlanetTitleKey = "OceanEvent.StartEventPopup.Title",
                                      .NextSeasonTitleKey = "OceanEvent.StartEventPopup.Title",
                                      .AnnouncementPlanetNameKey = "planet_name_7",
                                      .AnnouncementMessageKey = "OceanEvent.Popup.AnouncementAboutNewPlanet.Message",
                                      .AnnouncementTitleKey = "OceanEvent.StartEventPopup.Title",
                                      .CreatureNamePrefix = "OceanEvent.Creature.Name.",
                                      .CreatureDescriptionPrefix = "OceanEvent.Creature.Description.",
                                      .InfoShareMessageKey = "RaptorsEvent.EndEventPopup.ShareMessage",
                                      .TimerAnnouncementKeepsTemplateTitle = true,
                                      .FirstOfferTimer = TypeTimer::OceanEventFirstOfferPurchase,
                                      .SecondOfferTimer = TypeTimer::OceanEventSecondOfferPurchase,
                                      .StoreSectionTitleKey = "OceanEvent.Store.Title",
                                      .AmberBoxPopupName = "GameEventSystem.GameEvents.OceanEvent.StartCollectedPopup",
                                      .AmberBoxPopupPath = "Popups/Events/OceanEvent/StartCollectedPopup",
                                      .AmberNoticeId = 6,
                                      .AnalyticsPrefix = "oe_event_",
                                      .RegistersAnalytics = true,
                                      .RewardPlanetId = 6,
                                      .RewardPlanetRace = TypeRace::Merfolk,
                                      .TextKeyPrefix = "OceanEvent",
                                      .RankLabelKey = "OceanEvent.EndSeasonPopup.RankText",
                                      .RewardFailureText = "Unable to create rewards for the Creature Enemy Event",
                                      .ClearsProgressAfterReward = true,
                                      .FormatsSeasonShareText = false,
                                      .BoardShowsCurrentEventScore = true};
};
