#pragma once

#include "core/data/TypeRace.h"
#include "core/data/TypeTimer.h"
#include "events/traits/TypeGameEvent.h"

// What tells one event world from another in the shared world module: its type, where its record sits in the
// event save, the four keys whose names differ between the worlds' records, and the few rules that differ.
struct WorldTraits {
  TypeGameEvent Type = TypeGameEvent::WorldOfRaptors;
  // The world's field in the event save record ("WorldOfRaptors", "BugsWorld", "OceanEvent", "AvianEvent").
  const char* SaveRootKey = "";
  // The record's count of first-level creatures laid since the board was last reset.
  const char* FirstCreaturesKey = "";
  // The list of creatures on the board.
  const char* CreaturesKey = "";
  // The list of creature levels discovered.
  const char* CollectionKey = "";
  // The statistics' count of first-level creatures over all seasons.
  const char* AllSeasonsFirstCreaturesKey = "";

  // The name of the world's controller object.
  const char* ControllerName = "";
  // The world's HUD shows "+" texts of the score just earned and stretches its panels over the screen.
  bool ShowsScoreChanges = true;
  bool StretchesPanels = true;
  // The main board's portal (the first planet's second region) turns creatures dropped on it into this world's.
  bool HasPortal = false;
  // The titles of the locked reward-planet popup and of the next-season popup.
  const char* LockedPlanetTitleKey = "";
  const char* NextSeasonTitleKey = "";
  // The reward planet's announcement: the planet's name, the message (the score needed, then a title) and that title.
  const char* AnnouncementPlanetNameKey = "";
  const char* AnnouncementMessageKey = "";
  const char* AnnouncementTitleKey = "";
  // The collection's creature texts, the level appended.
  const char* CreatureNamePrefix = "";
  const char* CreatureDescriptionPrefix = "";
  // The information popup's share text.
  const char* InfoShareMessageKey = "";
  // The start popup is also the first-open question and the information popup.
  bool StartPopupServesAllRoles = false;
  // The encyclopedia's event button opens this world's collection.
  bool EncyclopediaOpensCollection = false;
  // The reward planet's announcement with timer keeps the title its template holds.
  bool TimerAnnouncementKeepsTemplateTitle = false;
  // The world's two offers; a new season drops both timers.
  TypeTimer FirstOfferTimer = TypeTimer::None;
  TypeTimer SecondOfferTimer = TypeTimer::None;
  // The title of the world's amber section in the diamond store.
  const char* StoreSectionTitleKey = "";
  // The store rows (their name keys) of the two offers; the worlds share one pair.
  const char* FirstOfferProductKey = "raptorevent.offer1";
  const char* SecondOfferProductKey = "raptorevent.offer2";
  // The amber box's popup: its full name in the popup catalogue and its template.
  const char* AmberBoxPopupName = "";
  const char* AmberBoxPopupPath = "";
  // The local notice of a full amber box left behind at a pause: its id (worlds of one id replace each other's),
  // and its texts and key, which the worlds share.
  int AmberNoticeId = -1;
  const char* AmberNoticeTitleKey = "RaptorsEvent.Amberbox.Notification.Title";
  const char* AmberNoticeMessageKey = "RaptorsEvent.Amberbox.Notification.Message";
  const char* AmberNoticeKey = "AmberBox";
  // A season that started at this second (0: none) earned the reward planet from a lower score.
  double ShortSeasonStart = 0;
  double ShortSeasonRewardScore = 0;
  // Saves from before seasons kept one score; it becomes the world's first season.
  bool MigratesLegacyScore = true;
  // The start of the analytics' user-property keys.
  const char* AnalyticsPrefix = "";
  // The world's analytics add their user properties (one world at most per prefix).
  bool RegistersAnalytics = false;
  // The session start and the ads plugin count sessions and ads in this world's statistics.
  bool CountsSessionsAndAds = false;

  // The planet a season of enough points gives, and the race of its first creature.
  int RewardPlanetId = -1;
  TypeRace RewardPlanetRace = TypeRace::Simple;
  // The start of the world's text keys ("RaptorsEvent", ...).
  const char* TextKeyPrefix = "";
  // The end-season popup's rank label.
  const char* RankLabelKey = "";
  // Logged when a season's reward cannot be settled.
  const char* RewardFailureText = "";
  // The season reward sets the player's event progress back to 0.
  bool ClearsProgressAfterReward = false;
  // The end-season share text gets the rank and the store links; otherwise it goes out as translated.
  bool FormatsSeasonShareText = true;
  // The world's board popup shows the player with the score of the event running now, not this world's.
  bool BoardShowsCurrentEventScore = false;
};
