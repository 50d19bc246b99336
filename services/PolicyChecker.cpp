/*
 * Runs the consent chain at start-up: ask the consent library, initialise the mediation SDK, show
 * the SDK's own dialog if it wants one, then move to the next scene. The library's answer arrives
 * as a named message, goes through on_message to OnPolicyCheckerClosed, is stored there and passed
 * to onClose. A later ShowDialog brings its own onClose, so asking again stores the new answer
 * without repeating the SDK steps. The flags sdkStarted and nextSceneLoaded keep repeated answers
 * and events from running a step twice.
 */
#include "services/PolicyChecker.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "kit/GuiEvents.h"
#include "services/ConsentButton.h"
#include "services/IConsentLibrary.h"
#include "services/ads/IMediationSdk.h"
#include "services/ads/QorvexaIDChecker.h"

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<PolicyChecker> instance;

// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState = engine::ProcessState::join("PolicyChecker", &PolicyChecker::Reset);

// The networks whose adapters the mediation SDK loads.
const std::vector<std::string> MediatedNetworks = {"Brightreel", "Kestrel Exchange", "Nimbus Play", "Tallow Media",
                                                   "Oriel Video"};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

bool PolicyChecker::CanShowPersonalizedAds = true;

void PolicyChecker::Reset() {
  CanShowPersonalizedAds = true;
  instance = {};
}

PolicyChecker* PolicyChecker::Instance() { return instance.get(); }

void PolicyChecker::start() {
  // The first checker stays; a later one removes itself before it subscribes to anything or asks a
  // question.
  if (instance && instance.get() != this) {
    engine::Object::destroy(this);
    return;
  }
  CanShowPersonalizedAds = true;
  instance = engine::Handle<PolicyChecker>(this);
  // The object must outlive its scene: later consent questions go through this instance, and the
  // library answers to its object by name.
  engine::SceneManager::dont_destroy_on_load(game_object());
  subscribe(GuiEvents::ConsentButtonBuiltEvent, &ConsentButton::Attach);
  // Comes last because, with no library plugged in, the answer arrives within this call and the
  // chain may reach the next scene before start returns. ShowDialog also needs instance to be set.
  ShowDialog(false, [this](bool allowed) { OnFirstAnswer(allowed); });
}

void PolicyChecker::on_destroy() {
  Unsubscribe();
  // A duplicate that destroyed itself must leave the first checker's handle alone.
  if (instance.get() == this) instance = {};
}

void PolicyChecker::Unsubscribe() {
  MediationSdk::InitializedEvent.remove_all_of(this);
  MediationSdk::ConsentDialogLoadedEvent.remove_all_of(this);
  MediationSdk::ConsentDialogFailedEvent.remove_all_of(this);
  MediationSdk::ConsentStatusChangedEvent.remove_all_of(this);
}

void PolicyChecker::ShowDialog(bool forceAsk, std::function<void(bool)> onClose) {
  PolicyChecker* checker = instance.get();
  if (!checker) {
    engine::Log::error("PolicyChecker: no checker to ask for consent");
    return;
  }
  // There is one slot for the callback, so a new question replaces the callback of one still
  // unanswered. It is filled before the library is asked, as the answer may come at once.
  checker->onClose = std::move(onClose);
  IConsentLibrary* library = ConsentLibrary::Get();
  // Without a consent library nobody is asked: personalised ads stay allowed.
  if (!library) return checker->OnPolicyCheckerClosed("1");
  library->showDialog(forceAsk, checker->testMode, GetPolicyUrl(), checker->game_object()->name(), CallbackMethod);
}

bool PolicyChecker::IsEuUser() {
  IConsentLibrary* library = ConsentLibrary::Get();
  // Without a library nobody counts as an EU user, which also keeps the settings' consent button
  // hidden.
  return library && library->isEuUser();
}

std::string PolicyChecker::GetPolicyUrl() {
  std::string package = engine::Platform::package_id();
  // The prefixes below are lower case, so the package id is lowered before comparing. The unsigned
  // char parameter matters because tolower is undefined for negative values other than EOF.
  std::transform(package.begin(), package.end(), package.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const engine::Config& config = engine::Config::instance();
  if (package.starts_with("com.vontaro") || package.starts_with("com.qorvexa"))
    return config.get_string("PolicyUrlVontaro", "https://vontaro.example.com/privacy-policy");
  if (package.starts_with("com.duskel"))
    return config.get_string("PolicyUrlDuskel", "https://duskel.example.com/privacy-policy.html");
  return config.get_string("PolicyUrlOther", "https://fennic.example.com/privacy-policy.html");
}

void PolicyChecker::on_message(const std::string& method, const std::string& text) {
  if (method == CallbackMethod) OnPolicyCheckerClosed(text);
}

void PolicyChecker::OnPolicyCheckerClosed(const std::string& message) {
  engine::Log::info("OnClosed: " + message);
  // With no question asked yet, a message is logged but changes neither the flag nor the
  // preference.
  if (!onClose) return;
  // Anything but exactly "1" is a no.
  const bool allowed = message == "1";
  // The flag and the preference are set before the callback runs, so the SDK start it may trigger
  // already sees the new answer.
  CanShowPersonalizedAds = allowed;
  engine::Preferences::set_int(PreferenceKey, allowed ? 1 : 0);
  // A copy is run because the callback may call ShowDialog, which would replace onClose while it
  // is executing.
  std::function<void(bool)> run = onClose;
  run(allowed);
}

void PolicyChecker::OnFirstAnswer(bool allowed) {
  engine::Log::info(std::string("On policy close: ") + TrueFalse(allowed));
  // A library that answers twice starts nothing twice.
  if (sdkStarted) return;
  sdkStarted = true;
  IMediationSdk* sdk = MediationSdk::Get();
  if (!sdk) return LoadNextScene();
  // The listener is added before Initialize, so an SDK that reports back during the call is still
  // heard.
  MediationSdk::InitializedEvent.add(this, [this] { OnSdkInitialized(); });
  sdk->Initialize(QorvexaIDChecker::GetTokenByType(TokenType::Mediation_interstitial), MediatedNetworks);
}

void PolicyChecker::OnSdkInitialized() {
  // One initialisation is enough; a repeated event would add the dialog listeners again.
  MediationSdk::InitializedEvent.remove_all_of(this);
  IMediationSdk* sdk = MediationSdk::Get();
  const bool wanted = sdk && sdk->ShouldShowConsentDialog();
  engine::Log::info(std::string("Mediation consent dialog wanted: ") + TrueFalse(wanted));
  if (!wanted) return LoadNextScene();
  MediationSdk::ConsentDialogLoadedEvent.add(this, [this] {
    engine::Log::info("ShowConsentDialog");
    if (IMediationSdk* shown = MediationSdk::Get()) shown->ShowConsentDialog();
  });
  // A dialog that fails to load leads on to the next scene just as an answer does, so start-up
  // does not wait for it.
  MediationSdk::ConsentDialogFailedEvent.add(this, [this](const std::string&) {
    engine::Log::info("OnConsentDialogFailedEvent");
    LoadNextScene();
  });
  MediationSdk::ConsentStatusChangedEvent.add(this, [this] {
    engine::Log::info("OnConsentStatusChangedEvent");
    LoadNextScene();
  });
  sdk->LoadConsentDialog();
}

void PolicyChecker::LoadNextScene() {
  // Several paths end here, and the first to arrive wins.
  if (nextSceneLoaded) return;
  nextSceneLoaded = true;
  Unsubscribe();
  // The sceneLoader object takes precedence over the scene name; with neither set, the current
  // scene stays.
  if (sceneLoader) return sceneLoader->set_active(true);
  if (!nextScene.empty()) engine::SceneManager::load_scene(nextScene);
}
