/*
 * Runs the game's ads from one surviving component. Waking copies the consent answer, claims the
 * shared instance and, unless InitAtAwake is off, builds the interstitial, rewarded and native
 * wrappers. Until they exist, the loaded and showing queries answer false and show requests do
 * nothing. After that, requests go through the wrappers, while the per-frame update frees a stuck
 * rewarded video, runs the reports waiting in its wrapper and drives the native ads.
 */
#include "services/QorvexaPlugin.h"

#include <utility>

#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "kit/GuiEvents.h"
#include "services/AdsBehaviour.h"
#include "services/PolicyChecker.h"
#include "services/ads/AdNetworkSdkAdapter.h"
#include "services/ads/AdsEvents.h"
#include "services/ads/QorvexaAds.h"
#include "services/ads/QorvexaIDChecker.h"
#include "services/ads/QorvexaInterstitialWrapper.h"
#include "services/ads/QorvexaNativeWrapper.h"
#include "services/ads/QorvexaRewardedWrapper.h"
#include "services/analytics/AttributionController.h"

QorvexaPlugin::QorvexaPlugin() = default;
QorvexaPlugin::~QorvexaPlugin() = default;

void QorvexaPlugin::awake() {
  // The native library addresses its messages to an object of exactly this name.
  game_object()->set_name(QorvexaAds::GAME_OBJECT_NAME);
  // Copied once: an answer that changes later does not reach this plugin's own flag.
  canShowPersonalizedAds = PolicyChecker::CanShowPersonalizedAds;
  engine::Log::infof("GDPR personalized allowed: {}", canShowPersonalizedAds ? "True" : "False");
  PreInit();
}

void QorvexaPlugin::PreInit() {
  if (!instance) {
    instance = engine::Handle<QorvexaPlugin>(this);
    // The interface's spots ask for their interstitials here, for as long as this plugin lives.
    GuiEvents::InterstitialDueEvent.remove_all_of(this);
    GuiEvents::InterstitialDueEvent.add(this, [this](bool hardShow) { ShowInterstitial(hardShow); });
  } else if (instance.get() != this) {
    // A second plugin removes its whole game object and leaves the first one in charge.
    engine::Object::destroy(game_object());
    return;
  }
  // From awake the calls nest: PreInit sets this flag and calls Init, which calls PreInit again;
  // that inner call returns here and Init goes on.
  if (_preInited) return;
  _preInited = true;
  engine::SceneManager::dont_destroy_on_load(game_object());
  if (InitAtAwake) Init();
}

void QorvexaPlugin::Init() {
  if (_inited) return;
  QorvexaAds* ads = game_object()->get_component<QorvexaAds>();
  if (!ads) ads = game_object()->add_component<QorvexaAds>();
  _qorvexaAds = engine::Handle<QorvexaAds>(ads);
  PreInit();
  // A duplicate that PreInit has just given up must not build wrappers or start loading ads.
  if (instance.get() != this) return;

  _interstitial = std::make_unique<QorvexaInterstitialWrapper>();
  _interstitial->SetUp();
  _interstitial->Load();
  _rewarded = std::make_shared<QorvexaRewardedWrapper>();
  _rewarded->SetUp();
  _rewarded->Load();
  _native = std::make_unique<QorvexaNativeWrapper>(NativeMinimalShowRate);
  _inited = true;

  if (InitAnalytics) {
    const std::string key = QorvexaIDChecker::GetTokenByType(TokenType::Analytics_key);
    // Without a key the analytics stay off; the ads are set up either way.
    if (!key.empty()) _analytics.InitAnalytics(key);
  }
  if (ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond)) InterstitialMinimalDelay = 300;
}

void QorvexaPlugin::on_destroy() {
  GuiEvents::InterstitialDueEvent.remove_all_of(this);
  // A duplicate being destroyed must not clear the handle of the plugin that stays.
  if (instance.get() == this) instance.reset();
}

bool QorvexaPlugin::IsInterstitialLoaded() const { return _interstitial && _interstitial->IsLoaded(); }

bool QorvexaPlugin::IsRewardedVideoLoaded() const { return _rewarded && _rewarded->IsLoaded(); }

bool QorvexaPlugin::IsRewardedVideoShowing() const { return _rewarded && _rewarded->IsShowing(); }

// Drops the interstitials only; rewarded and native ads go on. Once Init has run it does not build
// them again, so later interstitial requests end at the null check.
void QorvexaPlugin::DisableAds() { _interstitial.reset(); }

void QorvexaPlugin::ShowInterstitial(bool hardShow) {
  const double now = engine::Time::time();
  // A last time under 0.5 counts as "none shown yet", so the first one need not wait. With a delay
  // of 5 and the last one at 100, a request at 104 is refused (100 < 99 fails) and one at 106
  // passes (100 < 101).
  const bool delayPassed = hardShow || _lastTimeInterstitialShown < 0.5 ||
                           _lastTimeInterstitialShown < now - static_cast<double>(InterstitialMinimalDelay);
  if (!delayPassed || !_interstitial || !_interstitial->IsLoaded()) return;
  _interstitial->Show();
  // A forced show moves neither the minimal delay nor the pacing.
  if (hardShow) return;
  _lastTimeInterstitialShown = now;
  AdsBehaviour::ResetTimer();
}

void QorvexaPlugin::CommonRewardBookkeeping() {
  AdsEvents::RewardedVideoBookedEvent.invoke();
  // The statistics may be absent; the event and the attribution call still happen then.
  if (PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get()) {
    ++statistics->GetData().ValueOfWatchedReward;
    statistics->GetData().LastSessionsAdsCount += 1.0;
  }
  AttributionController::OnRewardedWatched();
}

void QorvexaPlugin::ShowRewardedVideoAd(std::function<void()> onWatchCompleted, std::function<void()> onClose) {
  if (!_rewarded || !_rewarded->IsLoaded()) return;
  // The bookkeeping runs before the caller's callback, and also when the caller gave none.
  auto completed = [onWatchCompleted = std::move(onWatchCompleted)] {
    CommonRewardBookkeeping();
    if (onWatchCompleted) onWatchCompleted();
  };
  if (_rewarded->IsShowing()) {
    engine::Log::info("Already showing!");
    return;
  }
  // No network took it: the callbacks wait for the next show, which replaces them.
  if (!_rewarded->Show(std::move(completed), std::move(onClose))) _rewarded->SetShowing(false);
}

std::function<void()> QorvexaPlugin::ShowNativeOn(engine::ui::Image* icon, engine::Text* label) {
  // Before Init there is no wrapper and the returned function is empty, so callers must test it
  // before calling it.
  return _native ? _native->Show(icon, label) : std::function<void()>();
}

// The callback is taken by value, so the coroutine owns it through the wait; a reference could
// dangle by then.
engine::Routine QorvexaPlugin::Delayed(float delay, std::function<void()> callback) {
  co_await engine::WaitForSeconds{delay};
  callback();
}

void QorvexaPlugin::ExecuteWithDelay(float delay, std::function<void()> callback) {
  // Calling an empty std::function throws, so an empty one never starts a routine.
  if (!callback) return;
  start_routine(Delayed(delay, std::move(callback)));
}

void QorvexaPlugin::SendEvent(const std::vector<std::string>& values) {
  if (QorvexaAds* ads = _qorvexaAds.get()) ads->SendEvent(values);
}

void QorvexaPlugin::update() {
  if (_rewarded) {
    // A network that never reports back blocks the videos for 10 s at most.
    if (_rewarded->IsShowing() &&
        engine::Time::unscaled_time() - _rewarded->LastTimeVideoStarted() > RewardedReleaseSeconds)
      _rewarded->SetShowing(false);
    _rewarded->Drain();
  }
  if (_native) _native->OnUpdate();
}

void QorvexaPlugin::SetNetwork(IAdNetwork* plugged) { AdNetworkSdkAdapter::Plug(plugged); }
