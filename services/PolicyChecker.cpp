#include "services/PolicyChecker.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Preferences.h"
#include "services/ads/IMediationSdk.h"
#include "services/ads/QorvexaIDChecker.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState = engine::ProcessState::join("PolicyChecker", &PolicyChecker::Reset);
}  // namespace

bool PolicyChecker::CanShowPersonalizedAds = true;

void PolicyChecker::Reset() { CanShowPersonalizedAds = true; }

void PolicyChecker::start() {
  CanShowPersonalizedAds = true;
  engine::Preferences::set_int("CanShowPersonalizedAds", 1);
  engine::Log::info("On policy close: True");
  if (IMediationSdk* sdk = MediationSdk::Get())
    sdk->Initialize(QorvexaIDChecker::GetTokenByType(TokenType::Mediation_interstitial));
  engine::SceneManager::load_scene(nextScene);
}
