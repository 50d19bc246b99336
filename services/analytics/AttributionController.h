#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "services/analytics/IAttributionSdk.h"

// The attribution SDK: started only on installs met in their first two sessions (then kept on), it reports a
// day-one retention, the revenue of every ad impression and milestones of watched rewarded videos. Kept across
// scenes; one per process.
class AttributionController : public engine::Component {
  ENGINE_COMPONENT(AttributionController, "AttributionController")

 public:
  // The developer key's setting; its default is the built-in server's key. Never logged.
  static constexpr const char* DevKeySetting = "AttributionDevKey";
  // Plain preference keys.
  static constexpr const char* IsAFUserKey = "isAFUser";
  static constexpr const char* RetentionKey = "af_retention_1";

  std::string AttributionKey;

  // The kept controller, made on first use.
  static AttributionController& Instance();
  static bool IsEnabled() { return isEnabled; }

  void awake() override;
  // Right after the player data and the store are initialised.
  void Init();

  // Once per install, when a refresh finds day 1; whether or not the SDK was started.
  static void TrackRetention();
  // One ad impression with a revenue: `key` "reward" or "interstitial", `item` the network's name.
  static void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                           const std::string& key);
  // After a rewarded video was counted: the milestones 1, 3, 10, 20, 100 and 300.
  static void OnRewardedWatched();

  // The SDK; app/ plugs its stand-in in. Null: nothing goes out.
  static void SetSdk(IAttributionSdk* plugged) { sdk = plugged; }
  // Hands the SDK the games-services id as the sign-in answers (SocialServicesInitializer::AuthenticatedEvent);
  // again leaves one listener.
  static void Listen();

 private:
  static inline engine::Handle<AttributionController> instance;
  static inline bool isEnabled = false;
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline IAttributionSdk* sdk = nullptr;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("AttributionController", [] { isEnabled = false; });
};
