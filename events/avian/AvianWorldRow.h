/*
 * Holds the Avian world's settings as one compile-time constant, with no behaviour of its own.
 * Code that works for several worlds takes a WorldTraits and reads the differences from it; the
 * calendar card, for one, uses Type, SaveRootKey and NextSeasonTitleKey.
 */
#pragma once

#include "events/traits/WorldTraits.h"

// The Avian world: the Ocean world's record keys under its own root.
struct AvianWorldRow {
  // Designated initializers must keep the order in which WorldTraits declares its fields, and a
  // field not named here keeps the default given there. One text key,
  // "AvianEvent.StartEventPopup.Title", serves the locked planet, next season and announcement
  // titles, so an edit to that text shows in all three. InfoShareMessageKey names a RaptorsEvent
  // text, so this world follows changes made to it. The record keys are lookup names: with a
  // changed SaveRootKey, records stored under the old root would no longer be found.
  static constexpr WorldTraits Traits{.Type = TypeGameEvent::Avian,
                                      .SaveRootKey = "AvianEvent",
                                      .FirstCreaturesKey = "AmountOfBoughtFirstCreatures",
                                      .CreaturesKey = "Creatures",
                                      .CollectionKey = "CreaturesCollectionList",
                                      .AllSeasonsFirstCreaturesKey = "AllSeasonsAmountOfFirstCreatures",
                                      .ControllerName = "AvianEventController",
                                      .LockedPlanetTitleKey = "AvianEvent.StartEventPopup.Title",
                                      .NextSeasonTitleKey = "AvianEvent.StartEventPopup.Title",
                                      .AnnouncementPlanetNameKey = "planet_name_9",
                                      .AnnouncementMessageKey = "AvianEvent.Popup.AnouncementAboutNewPlanet.Message",
                                      .AnnouncementTitleKey = "AvianEvent.StartEventPopup.Title",
                                      .CreatureNamePrefix = "AvianEvent.Creature.Name.",
                                      .CreatureDescriptionPrefix = "AvianEvent.Creature.Description.",
                                      .InfoShareMessageKey = "RaptorsEvent.EndEventPopup.ShareMessage",
                                      .FirstOfferTimer = TypeTimer::AvianEventFirstOfferPurchase,
                                      .SecondOfferTimer = TypeTimer::AvianEventSecondOfferPurchase,
                                      .StoreSectionTitleKey = "AvianEvent.Store.Title",
                                      .AmberBoxPopupName = "GameEventSystem.GameEvents.AvianEvent.StartCollectedPopup",
                                      .AmberBoxPopupPath = "Popups/Events/AvianEvent/StartCollectedPopup",
                                      .AmberNoticeId = 6,
                                      .AnalyticsPrefix = "oe_event_",
                                      .RewardPlanetId = 8,
                                      .RewardPlanetRace = TypeRace::Avians,
                                      .TextKeyPrefix = "AvianEvent",
                                      .RankLabelKey = "AvianEvent.EndSeasonPopup.RankText",
                                      .RewardFailureText = "Unable to create rewards for the Creature Enemy Event",
                                      .ClearsProgressAfterReward = true,
                                      .FormatsSeasonShareText = false,
                                      .BoardShowsCurrentEventScore = true};
};
