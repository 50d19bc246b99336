#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"
#include "services/ads/ImpressionData.h"

// The ad mediation SDK as the game asks it, per ad unit. Its answers come back as the events of MediationSdk.
class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;
  // Started once by the consent step, with the networks whose adapters it loads; reports InitializedEvent.
  virtual void Initialize(const std::string& adUnitId, const std::vector<std::string>& networks) = 0;
  // Once initialised: whether it wants to show its own consent dialog, which it then loads and shows.
  virtual bool ShouldShowConsentDialog() const { return false; }
  virtual void LoadConsentDialog();
  virtual void ShowConsentDialog() {}
  virtual void LoadAdapters(const std::string& adUnitId) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual void LoadRewarded(const std::string& adUnitId) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual void ShowRewarded(const std::string& adUnitId) = 0;
};

// The SDK the game talks to (app/ plugs the local stand-in in; null: no ad ever loads) and what it reports.
// The reports name their unit; a rewarded unit's reward and close may come from any thread.
class MediationSdk {
 public:
  static void Set(IMediationSdk* plugged) { sdk = plugged; }
  static IMediationSdk* Get() { return sdk; }

  static inline engine::Event<const std::string&> InterstitialLoadedEvent;
  static inline engine::Event<const std::string&, const std::string&> InterstitialFailedEvent;
  static inline engine::Event<const std::string&> InterstitialExpiredEvent;
  static inline engine::Event<const std::string&> InterstitialDismissedEvent;

  static inline engine::Event<const std::string&> RewardedLoadedEvent;
  static inline engine::Event<const std::string&, const std::string&> RewardedFailedEvent;
  static inline engine::Event<const std::string&> RewardedExpiredEvent;
  static inline engine::Event<const std::string&> RewardedClosedEvent;
  // Unit, reward name, amount.
  static inline engine::Event<const std::string&, const std::string&, int> RewardedReceivedRewardEvent;

  static inline engine::Event<const ImpressionData&> ImpressionEvent;

  static inline engine::Event<> InitializedEvent;
  static inline engine::Event<> ConsentDialogLoadedEvent;
  static inline engine::Event<const std::string&> ConsentDialogFailedEvent;
  static inline engine::Event<> ConsentStatusChangedEvent;

  static void Reset() {
    for (auto* e : {&InterstitialLoadedEvent, &InterstitialExpiredEvent, &InterstitialDismissedEvent,
                    &RewardedLoadedEvent, &RewardedExpiredEvent, &RewardedClosedEvent})
      e->clear();
    InterstitialFailedEvent.clear();
    RewardedFailedEvent.clear();
    RewardedReceivedRewardEvent.clear();
    ImpressionEvent.clear();
    InitializedEvent.clear();
    ConsentDialogLoadedEvent.clear();
    ConsentDialogFailedEvent.clear();
    ConsentStatusChangedEvent.clear();
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline IMediationSdk* sdk = nullptr;
  static inline const bool joinedProcessState = engine::ProcessState::join("MediationSdk", &Reset);
};

// An SDK without a consent dialog of its own reports that it failed to load one.
inline void IMediationSdk::LoadConsentDialog() { MediationSdk::ConsentDialogFailedEvent.invoke("no consent dialog"); }
