#pragma once

// The sessions and ads the worlds that count them (their `CountsSessionsAndAds` trait) add to their season
// statistics: every session while they run, the ads only while their board is open too.
class EventWorldCounts {
 public:
  // Hears the sessions' starts (AnalyticsEvents) and the ads' bookings (AdsEvents); again leaves one listener.
  static void Listen();
  static void CountEventSession();
  static void CountRewardedVideo();
  static void CountInterstitial();
};
