#pragma once

// What the places that count in a world may write of its statistics, in the season and over all seasons.
class IEventStatiscticSetter {
 public:
  virtual ~IEventStatiscticSetter() = default;
  // Every opening; the first of a run also counts as the first in the session.
  virtual void AddDwEventOpenCount() = 0;
  virtual void AddDwEventClickCount() = 0;
  virtual void AddDwEventAdInterstitialWatched() = 0;
  virtual void AddDwEventAdRewardWatched() = 0;
  virtual void AddDwEventShareCount() = 0;
  // Once per season: a value above 0 already held stays.
  virtual void SetDwEventTimeAfterComplete(double time) = 0;
  virtual void AddDwEventSessionCount() = 0;
  virtual void AddDwSpentDiamonds(double amount) = 0;
  virtual void AddSeasonsCount() = 0;
};
