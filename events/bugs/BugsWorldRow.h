/*
 * Holds the BugsWorld settings as one compile-time constant that shared event code reads through
 * WorldTraits. Unlike the Avian row, it has record keys that speak of bugs rather than creatures,
 * and it sets several behaviour switches explicitly.
 */
#pragma once

#include "events/traits/WorldTraits.h"

// The BugsWorld world.
struct BugsWorldRow {
  // Fields must stay in the order WorldTraits declares them; those left out keep its defaults.
  // SaveRootKey is "BugsWorld" but TextKeyPrefix is "BugsEvent", so neither can be derived from
  // the other. The next season and announcement titles share one key, while the locked planet
  // title has its own. RankLabelKey names a RaptorsEvent text, so an edit to that text reaches
  // this world too. AmberNoticeId has the same value, 6, as in the Avian row, so it does not tell
  // these two worlds apart.
  static constexpr WorldTraits Traits{.Type = TypeGameEvent::BugsWorld,
                                      .SaveRootKey = "BugsWorld",
                                      .FirstCreaturesKey = "AmountOfBoughtFirstBugs",
                                      .CreaturesKey = "Bugs",
                                      .CollectionKey = "BugsCollectionList",
                                      .AllSeasonsFirstCreaturesKey = "AllSeasonsAmountOfFirstBugs",
                                      .ControllerName = "BugsWorldEventController",
                                      .ShowsScoreChanges = false,
                                      .StretchesPanels = false,
                                      .LockedPlanetTitleKey = "BugsEvent.InfoEventPopup.Title",
                                      .NextSeasonTitleKey = "BugsEvent.Popup.AnouncementAboutNewPlanetWithTimer.Title",
                                      .AnnouncementPlanetNameKey = "planet_name_6",
                                      .AnnouncementMessageKey = "BugsEvent.Popup.AnouncementAboutNewPlanet.Message",
                                      .AnnouncementTitleKey = "BugsEvent.Popup.AnouncementAboutNewPlanetWithTimer.Title",
                                      .CreatureNamePrefix = "BugsEvent.Creature.Name.",
                                      .CreatureDescriptionPrefix = "BugsEvent.Creature.Description.",
                                      .InfoShareMessageKey = "BugsEvent.EndEventPopup.ShareMessage",
                                      .StartPopupServesAllRoles = true,
                                      .FirstOfferTimer = TypeTimer::BugEventFirstOfferPurchase,
                                      .SecondOfferTimer = TypeTimer::BugEventSecondOfferPurchase,
                                      .StoreSectionTitleKey = "BugsEvent.Store.Title",
                                      .AmberBoxPopupName = "GameEventSystem.GameEvents.BugsWorld.StartCollectedPopup",
                                      .AmberBoxPopupPath = "Popups/Events/BugsWorld/StartCollectedPopup",
                                      .AmberNoticeId = 6,
                                      .MigratesLegacyScore = false,
                                      .AnalyticsPrefix = "dw_event_",
                                      .RewardPlanetId = 5,
                                      .RewardPlanetRace = TypeRace::Bugs,
                                      .TextKeyPrefix = "BugsEvent",
                                      .RankLabelKey = "RaptorsEvent.EndSeasonPopup.RankText",
                                      .RewardFailureText = "Unable to create rewards for the Bugs Enemy Event"};
};
