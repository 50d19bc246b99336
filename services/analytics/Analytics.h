#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "core/data/TypeImprovement.h"
#include "services/analytics/GameEventAnalytics.h"
#include "services/analytics/IProductAnalytics.h"
#include "services/analytics/ISocialPurchaseLog.h"
#include "services/analytics/PurchasedProduct.h"
#include "services/analytics/UserProperties.h"

// The game's product analytics: three events, each after a full refresh of the user properties, while this
// install may send (AnaliticsSettings); the purchase events for the ads plugin go out regardless. Main thread.
class Analytics {
 public:
  // Per game planet in the creature numbers.
  static constexpr int32_t CreaturesPerPlanet = 25;

  // Hears the session start and the opened creatures the core tells (AnalyticsReport); again leaves one listener.
  static void Listen();
  // The statistics' session start, before the session is counted.
  static void SessionStart();
  // The new-creature popup shows a newly opened creature of the current planet.
  static void CatWasOpened(int32_t idCat);
  // A completed purchase with saves present, once per receipt.
  static void PurchaseIsBought(const PurchasedProduct& product);
  static void PurchaseRestored(const std::string& idPurchase, const std::string& receipt);
  static void PurchaseFailed(const std::string& idPurchase, const std::string& receipt);

  // Builds and sends the whole user-property dictionary.
  static void SetMainUsersProperties();
  // The install referrer's two properties, once the SDK has started.
  static void SetTrafficParametr();

  // Steps of the refresh.
  static void SendTemporaryAnalytics(UserProperties& dic);
  static void AddInfoAboutShowedRewards(UserProperties& dic);
  // The largest creature number over the player's game planets (event-reward planets left out), at least 0.
  static int32_t GetCurrentCreature();
  // How many times planet 0's improvement of that kind was bought.
  static int32_t GetFixedLevel(TypeImprovement type);
  static UserProperties GetNewClearDictionary() { return UserProperties::object(); }

  // The SDKs and the event worlds; app/ plugs them in. Null: nothing goes out.
  static void SetProductAnalytics(IProductAnalytics* sdk) { productAnalytics = sdk; }
  static IProductAnalytics* GetProductAnalytics() { return productAnalytics; }
  static void SetSocialPurchaseLog(ISocialPurchaseLog* log) { socialPurchaseLog = log; }
  static void SetGameEventAnalytics(GameEventAnalytics sources) { gameEvents = std::move(sources); }

 private:
  static void AddOverallProperties(UserProperties& dic);

  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline IProductAnalytics* productAnalytics = nullptr;
  // ProcessState: wiring, as above.
  static inline ISocialPurchaseLog* socialPurchaseLog = nullptr;
  // ProcessState: wiring, as above.
  static inline GameEventAnalytics gameEvents;
};
