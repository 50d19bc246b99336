#pragma once

// What the analytics read of a world's statistics: the running season's value, or with allSeasons the value
// over all seasons.
class IEventStatiscticGetter {
 public:
  virtual ~IEventStatiscticGetter() = default;
  // The number of discovered levels once the player entered the world, else -1; the same for both flags.
  virtual int GetDwEventProgress(bool allSeasons) = 0;
  virtual int GetDwEventOpenCount(bool allSeasons) = 0;
  virtual int GetDwEventClickCount(bool allSeasons) = 0;
  virtual int GetDwEventAdInterstitialWatched(bool allSeasons) = 0;
  virtual int GetDwEventAdRewardWatched(bool allSeasons) = 0;
  virtual int GetDwEventShareCount(bool allSeasons) = 0;
  virtual int GetDwEventFirstInSessionCount(bool allSeasons) = 0;
  // The season's value is the live count of first-level creatures since the board was last reset.
  virtual int GetDwEventFirstCreatureCount(bool allSeasons) = 0;
  virtual double GetDwEventTimeAfterComplete(bool allSeasons) = 0;
  virtual int GetDwEventSessionCount(bool allSeasons) = 0;
  // The season's value is the live restart count.
  virtual int GetDwEventRestartCount(bool allSeasons) = 0;
  virtual double GetDwSpentDiamonds(bool allSeasons) = 0;
  virtual int GetSeasonsCount() = 0;
};
