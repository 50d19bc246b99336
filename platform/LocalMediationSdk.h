#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/ads/IMediationSdk.h"

namespace platform {

// The stand-in of the ad mediation SDK ("LocalMediation"). A unit loads in "AdsLoadSeconds" (1) and reports it;
// a rewarded video is a window overlay with a countdown of "AdsRewardedSeconds" (15) and a close button from the
// start; an interstitial's close comes after 3 s. Every shown ad reports an impression in "USD" ("AdsRevenueRewarded"
// 0.01, "AdsRevenueInterstitial" 0.004).
//
// "AdsScript" picks the outcomes, one word per ad, in turn (blanks or commas between): "finish" (watched to the
// end), "close" (closed early), "fail" (the ad fails to show: only its close is reported), "nofill" (the next load
// of either unit fails). Once the words are used up the viewer decides: a video runs to its end unless its close
// button is tapped; headless, an interstitial closes when its close comes, in a window it waits for the tap.
// Started, it reports at once that it is initialised.
// The older "adsOutcome" still works: "watch" and "close" end every ad at once, "none" fails every load.
class LocalMediationSdk : public IMediationSdk {
 public:
  static constexpr const char* NetworkName = "LocalMediation";
  static constexpr const char* PriceReceiverObject = "PlacementPriceReceiver";
  static constexpr float InterstitialCloseAfter = 3;
  static constexpr float ScriptedCloseAfter = 1;

  static LocalMediationSdk& instance();

  void Initialize(const std::string& adUnitId, const std::vector<std::string>& networks) override;
  // Its own consent dialog only with "AdsMediationConsent" (off by default); headless it answers at once.
  bool ShouldShowConsentDialog() const override;
  void LoadConsentDialog() override;
  void ShowConsentDialog() override;
  void LoadAdapters(const std::string& adUnitId) override;
  void LoadInterstitial(const std::string& adUnitId) override;
  void LoadRewarded(const std::string& adUnitId) override;
  void ShowInterstitial(const std::string& adUnitId) override;
  void ShowRewarded(const std::string& adUnitId) override;

  // Runs the loads that are due; the stand-in's own object calls it each frame.
  void Tick();

  bool IsInitialized() const;
  int InterstitialsShown() const { return interstitialsShown; }
  int RewardedShown() const { return rewardedShown; }
  // Headless, nobody is there to close an interstitial (app/ sets it for windows).
  static void SetViewerPresent(bool present) { viewerPresent = present; }
  static bool ViewerPresent() { return viewerPresent; }
  // Tests: the end of a rewarded video is reported from a worker thread, as some SDKs do.
  void SetReportsFromWorker(bool worker) { reportsFromWorker = worker; }

  // Forgets the run's state (a new run in tests).
  static void Reset();

 private:
  struct PendingLoad {
    std::string unit;
    bool rewarded = false;
    bool fails = false;
    double due = 0;
  };

  LocalMediationSdk() = default;
  void Load(const std::string& unit, bool rewarded);
  // Takes the show's word and reports what ends the show at once; the word when the overlay is to show.
  std::optional<std::string> BeginShow(bool rewarded, const std::string& unit);
  // The next word of the script for a show; empty when the viewer decides.
  std::string NextShowWord();
  bool NextLoadFails();
  void ReadScript();
  void EnsureClock();
  void Report(bool rewarded, const std::string& unit, bool watched);
  static float PositiveSetting(const char* key, float fallback);
  static void Impression(const std::string& unit, bool rewarded);
  // "OnInterstitialLoaded" or "OnRewardedLoaded" with the placement key ("LocalMediation|<unit>").
  static void ReportPlacement(bool rewarded, const std::string& unit);

  mutable std::recursive_mutex mutex;
  std::vector<PendingLoad> pending;
  std::deque<std::string> script;
  std::string scriptText;
  bool scriptRead = false;
  bool initialized = false;
  bool initLogged = false;
  bool reportsFromWorker = false;
  int interstitialsShown = 0;
  int rewardedShown = 0;
  // ProcessState: wiring, set by app/ for a window.
  static inline bool viewerPresent = false;
};

// The stand-in's clock: kept across scenes, it runs the due loads each frame.
class LocalMediationClock : public engine::Component {
  ENGINE_COMPONENT(LocalMediationClock, "Platform.LocalMediationClock")

 public:
  void update() override { LocalMediationSdk::instance().Tick(); }
};

}  // namespace platform
