/*
 * Plays an ad mediation SDK locally: loads wait in a queue and end in loaded or failed events, and
 * shows raise impression, reward and close events. Load picks a result and a due time under the
 * mutex; Tick takes the due loads out and raises their events with the mutex released. BeginShow
 * settles a show at once or leaves it to the overlay, whose callbacks end in Report. The
 * "AdsScript" words form one queue used up by loads and shows alike, so their order matters.
 * Initialize has to precede a load for it to succeed.
 */
#include "platform/LocalMediationSdk.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Config.h"
#include "engine/services/MainThreadQueue.h"
#include "platform/ConsentDialog.h"
#include "platform/LocalAdOverlay.h"

namespace platform {

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<LocalMediationClock> clock;

const bool joinedProcessState = engine::ProcessState::join("LocalMediationSdk", &LocalMediationSdk::Reset);

std::string LegacyOutcome() { return engine::Config::instance().get_string("adsOutcome", "show"); }

}  // namespace

LocalMediationSdk& LocalMediationSdk::instance() {
  static LocalMediationSdk sdk;
  return sdk;
}

// Goes back to the state before Initialize: queued loads are dropped without an event, while the
// counts of shown ads stay.
void LocalMediationSdk::Reset() {
  LocalMediationSdk& sdk = instance();
  std::lock_guard guard(sdk.mutex);
  sdk.pending.clear();
  sdk.script.clear();
  sdk.scriptText.clear();
  sdk.scriptRead = false;
  sdk.initialized = false;
  sdk.initLogged = false;
  sdk.reportsFromWorker = false;
  viewerPresent = false;
}

void LocalMediationSdk::Initialize(const std::string& adUnitId, const std::vector<std::string>& networks) {
  {
    // The lock covers the flag alone, so a handler of InitializedEvent can call Load, which takes
    // the same mutex.
    std::lock_guard guard(mutex);
    initialized = true;
  }
  std::string names;
  for (const std::string& network : networks) names += (names.empty() ? "" : ", ") + network;
  engine::Log::infof("LocalMediation: started ({}; networks: {})", adUnitId.empty() ? "no unit" : "with its first unit",
                     names.empty() ? "none" : names);
  MediationSdk::InitializedEvent.invoke();
}

bool LocalMediationSdk::ShouldShowConsentDialog() const {
  return engine::Config::instance().get_bool("AdsMediationConsent", false);
}

void LocalMediationSdk::LoadConsentDialog() { MediationSdk::ConsentDialogLoadedEvent.invoke(); }

void LocalMediationSdk::ShowConsentDialog() {
  // With nobody to answer, the status event comes at once and no dialog opens. Either answer in
  // the dialog raises that same event.
  if (!viewerPresent) {
    MediationSdk::ConsentStatusChangedEvent.invoke();
    return;
  }
  ConsentDialog::Options options;
  options.title = "Ad partners";
  options.body = "Our ad partners may use data from this device to choose the ads you see.";
  options.onAnswer = [](bool) { MediationSdk::ConsentStatusChangedEvent.invoke(); };
  ConsentDialog::Open(std::move(options));
}

bool LocalMediationSdk::IsInitialized() const {
  std::lock_guard guard(mutex);
  return initialized;
}

void LocalMediationSdk::LoadAdapters(const std::string&) {}

// Zero, a negative number or NaN is refused with an error: "AdsLoadSeconds" of 0 with the fallback
// 1 gives 1.
float LocalMediationSdk::PositiveSetting(const char* key, float fallback) {
  const float value = engine::Config::instance().get_float(key, fallback);
  if (value > 0) return value;
  engine::Log::errorf("LocalMediation: \"{}\" must be above 0; {} is used", key, fallback);
  return fallback;
}

// The caller holds the mutex. Words may be parted by commas or spaces: "finish, nofill close"
// gives three. While the text stays the same the queue is not refilled, so used words stay used.
void LocalMediationSdk::ReadScript() {
  const std::string text = engine::Config::instance().get_string("AdsScript", "");
  // A new script (a test changes the settings) starts from its first word.
  if (scriptRead && text == scriptText) return;
  scriptRead = true;
  scriptText = text;
  script.clear();
  std::string words = text;
  std::replace(words.begin(), words.end(), ',', ' ');
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    if (word == "finish" || word == "close" || word == "fail" || word == "nofill") {
      script.push_back(word);
    } else {
      engine::Log::errorf("LocalMediation: \"AdsScript\" has an unknown word \"{}\"; the viewer decides that ad",
                          engine::Log::printable(word));
      // The empty entry holds the unknown word's place, so the words after it keep their positions
      // in the queue.
      script.push_back({});
    }
  }
}

// Called with the mutex held. A "nofill" at the front stays there for the next load, and the show
// meanwhile gets an empty word, as it does from a used-up script.
std::string LocalMediationSdk::NextShowWord() {
  ReadScript();
  if (script.empty() || script.front() == "nofill") return {};
  std::string word = std::move(script.front());
  script.pop_front();
  return word;
}

bool LocalMediationSdk::NextLoadFails() {
  // Tested before the script, so loads under "none" use up no "nofill".
  if (LegacyOutcome() == "none") return true;
  ReadScript();
  if (script.empty() || script.front() != "nofill") return false;
  script.pop_front();
  return true;
}

void LocalMediationSdk::EnsureClock() {
  if (clock) return;
  engine::GameObject* object = engine::GameObject::create("LocalMediation");
  engine::SceneManager::dont_destroy_on_load(object);
  clock = engine::Handle<LocalMediationClock>(object->add_component<LocalMediationClock>());
}

void LocalMediationSdk::Load(const std::string& unit, bool rewarded) {
  std::lock_guard guard(mutex);
  if (!initialized && !initLogged) {
    initLogged = true;
    engine::Log::error("LocalMediation: a load before the SDK was started; it fails");
  }
  // Before Initialize the short circuit leaves the script untouched. A failing load is queued like
  // a good one and fails after the same delay: at time 10 with 1 second it is due at 11.
  const bool fails = !initialized || NextLoadFails();
  pending.push_back({unit, rewarded, fails, engine::Time::unscaled_time() + PositiveSetting("AdsLoadSeconds", 1)});
  EnsureClock();
}

void LocalMediationSdk::LoadInterstitial(const std::string& unit) { Load(unit, false); }
void LocalMediationSdk::LoadRewarded(const std::string& unit) { Load(unit, true); }

void LocalMediationSdk::Tick() {
  std::vector<PendingLoad> due;
  {
    std::lock_guard guard(mutex);
    const double now = engine::Time::unscaled_time();
    // Loads still waiting go to the front, and both groups keep their order: at time 5, dues of 4,
    // 6 and 5 leave 6 pending and 4, 5 to report. A load due exactly now is reported.
    auto split = std::stable_partition(pending.begin(), pending.end(),
                                       [now](const PendingLoad& load) { return load.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending.end()));
    pending.erase(split, pending.end());
  }
  // "none" fails every load that ends while it is set.
  const bool none = !due.empty() && LegacyOutcome() == "none";
  for (PendingLoad& load : due) {
    load.fails = load.fails || none;
    if (load.rewarded) {
      if (load.fails)
        MediationSdk::RewardedFailedEvent.invoke(load.unit, "no fill");
      else
        MediationSdk::RewardedLoadedEvent.invoke(load.unit);
    } else {
      if (load.fails)
        MediationSdk::InterstitialFailedEvent.invoke(load.unit, "no fill");
      else
        MediationSdk::InterstitialLoadedEvent.invoke(load.unit);
    }
    if (!load.fails) ReportPlacement(load.rewarded, load.unit);
  }
}

void LocalMediationSdk::ReportPlacement(bool rewarded, const std::string& unit) {
  // As the native side does, to the price receiver when the game has one.
  if (!engine::GameObject::find(PriceReceiverObject)) return;
  engine::MainThreadQueue::instance().post_message(PriceReceiverObject,
                                                   rewarded ? "OnRewardedLoaded" : "OnInterstitialLoaded",
                                                   std::string(NetworkName) + "|" + unit);
}

void LocalMediationSdk::Impression(const std::string& unit, bool rewarded) {
  ImpressionData impression;
  impression.AdUnitIdentifier = unit;
  impression.AdUnitFormat = rewarded ? "REWARDED" : "INTER";
  impression.Currency = "USD";
  impression.NetworkName = NetworkName;
  impression.PublisherRevenue = engine::Config::instance().get_float(
      rewarded ? "AdsRevenueRewarded" : "AdsRevenueInterstitial", rewarded ? 0.01f : 0.004f);
  MediationSdk::ImpressionEvent.invoke(impression);
}

void LocalMediationSdk::Report(bool rewarded, const std::string& unit, bool watched) {
  if (!rewarded) {
    MediationSdk::InterstitialDismissedEvent.invoke(unit);
    return;
  }
  // The reward goes out before the close, so a handler of the close event can already know whether
  // it was earned.
  auto report = [unit, watched] {
    if (watched) MediationSdk::RewardedReceivedRewardEvent.invoke(unit, "reward", 1);
    MediationSdk::RewardedClosedEvent.invoke(unit);
  };
  if (!reportsFromWorker) return report();
  // Joined at once: the events run on another thread, yet Report returns after they have been
  // raised, as it does without the worker.
  std::thread worker(report);
  worker.join();
}

// No value means the show is already settled or refused; an empty word means the script has no say
// in this ad; another word steers the overlay.
std::optional<std::string> LocalMediationSdk::BeginShow(bool rewarded, const std::string& unit) {
  if (LocalAdOverlay::IsOpen()) {
    engine::Log::error("LocalMediation: an ad is already on screen");
    return std::nullopt;
  }
  std::string word;
  {
    std::lock_guard guard(mutex);
    word = NextShowWord();
  }
  // A failed show counts no ad and makes no impression, but still reports the close, unrewarded.
  if (word == "fail") {
    engine::Log::errorf("LocalMediation: the {} failed to show", rewarded ? "rewarded video" : "interstitial");
    Report(rewarded, unit, false);
    return std::nullopt;
  }
  ++(rewarded ? rewardedShown : interstitialsShown);
  engine::Log::info(rewarded ? "ADS: rewarded video" : "ADS: interstitial");
  Impression(unit, rewarded);
  const std::string legacy = LegacyOutcome();
  if (legacy == "watch" || legacy == "close") {
    Report(rewarded, unit, rewarded && legacy == "watch");
    return std::nullopt;
  }
  return word;
}

void LocalMediationSdk::ShowInterstitial(const std::string& unit) {
  const std::optional<std::string> word = BeginShow(false, unit);
  if (!word) return;
  LocalAdOverlay::Options options;
  options.title = "Advertisement";
  options.hint = "The game goes on after the ad";
  options.closeAfter = InterstitialCloseAfter;
  // Scripted, or headless with nobody to tap it, the ad is closed as soon as it can be.
  if (!word->empty() || !viewerPresent) options.autoCloseAfter = InterstitialCloseAfter;
  options.onClosed = [this, unit] { Report(false, unit, false); };
  LocalAdOverlay::Open(std::move(options));
}

void LocalMediationSdk::ShowRewarded(const std::string& unit) {
  const std::optional<std::string> word = BeginShow(true, unit);
  if (!word) return;
  LocalAdOverlay::Options options;
  options.title = "Rewarded video";
  options.hint = "Watch to the end for the reward";
  options.seconds = PositiveSetting("AdsRewardedSeconds", 15);
  // Half the length keeps the scripted close ahead of the end, where the reward is earned: a
  // 15-second video is set to close at 7.5 seconds at the latest. "finish" sets no early close, so
  // the countdown can run out.
  if (*word == "close") options.autoCloseAfter = std::min(ScriptedCloseAfter, options.seconds / 2);
  // The overlay calls onFinished before onClosed. The two callbacks share this flag through the
  // pointer, since it has to outlive ShowRewarded.
  auto watched = std::make_shared<bool>(false);
  options.onFinished = [watched] { *watched = true; };
  options.onClosed = [this, unit, watched] { Report(true, unit, *watched); };
  LocalAdOverlay::Open(std::move(options));
}

}  // namespace platform
