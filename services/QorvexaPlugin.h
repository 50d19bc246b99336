#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "services/IQorvexa.h"
#include "services/ads/IAdNetwork.h"
#include "services/analytics/AnalyticsLoader.h"

class QorvexaAds;
class QorvexaInterstitialWrapper;
class QorvexaRewardedWrapper;
class QorvexaNativeWrapper;

// The ads plugin, kept across scenes: interstitials with a minimal delay between unforced ones, one rewarded
// video at a time (released by itself 10 s after it started), and the networks' rewarded reports run on the
// main thread in the plugin's next frame, after the bookkeeping every watched video gets. The interstitials the
// interface finds due (GuiEvents) it shows itself.
class QorvexaPlugin : public engine::Component, public IQorvexa {
  ENGINE_COMPONENT(QorvexaPlugin, "Qorvexa.QorvexaPlugin")

 public:
  static constexpr double RewardedReleaseSeconds = 10;

  bool InitAtAwake = true;
  bool InitAnalytics = true;
  // Game seconds between two unforced interstitials; 300 while "SpaceAndDiamond" runs.
  float InterstitialMinimalDelay = 5;
  int NativeMinimalShowRate = 20;

  QorvexaPlugin();
  ~QorvexaPlugin() override;

  static QorvexaPlugin* Instance() { return instance.get(); }

  engine::GameObject* GetGameObject() const override { return game_object(); }
  bool IsInterstitialLoaded() const override;
  bool IsRewardedVideoLoaded() const override;
  bool IsRewardedVideoShowing() const override;
  bool CanShowPersonalizedAds() const override { return canShowPersonalizedAds; }
  void Init() override;
  bool IsInitialized() const override { return _inited; }
  void DisableAds() override;
  void ShowInterstitial(bool hardShow) override;
  void ShowRewardedVideoAd(std::function<void()> onWatchCompleted, std::function<void()> onClose) override;
  std::function<void()> ShowNativeOn(engine::ui::Image* icon, engine::Text* label) override;
  void ExecuteWithDelay(float delay, std::function<void()> callback) override;
  void SendEvent(const std::vector<std::string>& values) override;

  void awake() override;
  void update() override;
  void on_destroy() override;

  double LastTimeInterstitialShown() const { return _lastTimeInterstitialShown; }
  QorvexaRewardedWrapper* Rewarded() const { return _rewarded.get(); }

  // Tests: one network object that answers for the mediation SDK (null: the SDK app/ plugged in).
  static void SetNetwork(IAdNetwork* plugged);

 private:
  void PreInit();
  static void CommonRewardBookkeeping();
  engine::Routine Delayed(float delay, std::function<void()> callback);

  bool canShowPersonalizedAds = false;
  std::unique_ptr<QorvexaInterstitialWrapper> _interstitial;
  std::shared_ptr<QorvexaRewardedWrapper> _rewarded;
  std::unique_ptr<QorvexaNativeWrapper> _native;
  engine::Handle<QorvexaAds> _qorvexaAds;
  AnalyticsLoader _analytics;
  bool _inited = false;
  bool _preInited = false;
  double _lastTimeInterstitialShown = 0;

  static inline engine::Handle<QorvexaPlugin> instance;
  static inline const bool joinedProcessState = engine::ProcessState::join("QorvexaPlugin", [] { instance.reset(); });
};
