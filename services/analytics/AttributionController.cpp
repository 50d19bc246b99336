/*
 * Gates the attribution SDK and forwards events to it. Init decides from the session number and a
 * stored flag whether this install takes part, and sets isEnabled for the run. Revenue and
 * rewarded milestones need both that flag and a plugged SDK, so they send nothing before Init;
 * retention depends only on its own stored flag. The sign-in listener works apart from the
 * component and passes the user id on whenever an SDK is present.
 */
#include "services/analytics/AttributionController.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "core/PlayerData.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"

namespace {

constexpr std::array<int32_t, 6> RewardedMilestones = {1, 3, 10, 20, 100, 300};
// The listener's owner key.
const char signInListener = 0;

std::string UpperCase(std::string text) {
  // Going through unsigned char matters because std::toupper is undefined for negative values,
  // which a plain char may hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void AttributionController::Listen() {
  SocialServicesInitializer::AuthenticatedEvent.remove_all_of(&signInListener);
  // The SDK pointer is read when the sign-in answers, not when the listener is added, so Listen
  // may run before SetSdk.
  SocialServicesInitializer::AuthenticatedEvent.add(&signInListener, [](const std::string& id) {
    if (sdk) sdk->SetCustomerUserId(id);
  });
}

AttributionController& AttributionController::Instance() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::create("AttributionController");
    object->add_component<AttributionController>();
  }
  // Relies on awake having run inside add_component, since awake is what fills the handle.
  return *instance;
}

void AttributionController::awake() {
  // A second controller destroys its own object and leaves the first one's handle and key
  // untouched.
  if (instance && instance.get() != this) {
    engine::Object::destroy(game_object());
    return;
  }
  instance = engine::Handle<AttributionController>(this);
  engine::SceneManager::dont_destroy_on_load(game_object());
  const engine::Config& config = engine::Config::instance();
  AttributionKey = config.get_string(DevKeySetting, config.builtin_string(DevKeySetting));
}

void AttributionController::Init() {
  engine::Log::infof("GetCountSaves={}", PlayerData::GetCountSaves());
  const int32_t session = PlayerData::DataStatistic ? PlayerData::DataStatistic->GetNowSession() : 0;
  // Sessions 0 and 1 always pass and store the flag. Session 5 passes only if an earlier run
  // stored it; otherwise isEnabled stays false. Missing statistics count as session 0.
  if (session >= 2 && engine::Preferences::get_int(IsAFUserKey, 0) == 0) {
    engine::Log::info("Disable AF");
    return;
  }
  engine::Preferences::set_int(IsAFUserKey, 1);
  isEnabled = true;
  if (!sdk) return;
  // Key, debug mode and app id are handed over before Start, which also names this object as the
  // receiver of the SDK's answers.
  sdk->SetDeveloperKey(AttributionKey);
  sdk->SetDebug(false);
  sdk->SetAppId(engine::Platform::package_id());
  sdk->Start(AttributionKey, game_object()->name());
}

void AttributionController::TrackRetention() {
  if (engine::Preferences::get_int(RetentionKey, 0) == 1) return;
  if (sdk) sdk->SendRichEvent("retention_1", {});
  // Stored even when no SDK was there to send, so the event is not tried again later.
  engine::Preferences::set_int(RetentionKey, 1);
}

void AttributionController::TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                                         const std::string& key) {
  if (!isEnabled || !sdk) return;
  // For key "reward", revenue 0.0123 and currency "usd" this sends "af_reward" with "0.012300" and
  // "USD".
  sdk->SendRichEvent("af_" + key, {
                                      {"af_content_id", item.empty() ? std::string("Null") : item},
                                      {"af_content_type", "impression"},
                                      // fmt writes '.' whatever the locale.
                                      {"af_revenue", fmt::format("{:.6f}", revenue)},
                                      {"af_currency", UpperCase(currency)},
                                  });
}

void AttributionController::OnRewardedWatched() {
  if (!isEnabled || !sdk || !PlayerData::DataStatistic) return;
  const int32_t watched = PlayerData::DataStatistic->GetData().ValueOfWatchedReward;
  // Only an exact count matches: 3 sends "rew_shown_3" and 4 sends nothing, so this has to be
  // called after every single increment.
  if (std::find(RewardedMilestones.begin(), RewardedMilestones.end(), watched) == RewardedMilestones.end()) return;
  sdk->SendRichEvent(fmt::format("rew_shown_{}", watched), {});
}
