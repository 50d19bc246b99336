#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/ads/PlacementPrice.h"

// Keeps the ad server's price per placement (cached in a preference, downloaded at start) and prices each
// placement the ads report loaded. Nothing in the game reads the prices.
class PlacementPriceReceiver : public engine::Component {
  ENGINE_COMPONENT(PlacementPriceReceiver, "PlacementPriceReceiver")

 public:
  static constexpr const char* ObjectName = "PlacementPriceReceiver";
  static constexpr const char* PrefsKey = "_rlcdCtwzvvYbtaqm54360960aeng15n06q";
  static constexpr const char* HostSetting = "AdsDatabaseHost";
  static constexpr const char* Store = "google_play";

  static PlacementPriceReceiver* Instance();
  static void Reset();
  // The address of the table for this app on its store.
  static std::string PricesUrl();

  // Authored entries; the cached and downloaded ones follow.
  std::vector<PlacementPrice> Prices;

  // "key1|key2|price[|...]" entries split at ';'; malformed ones are skipped. A download's text is cached as it came.
  void ParseServerPrices(std::string_view text, bool loadedFromServer);
  void OnInterstitialLoaded(const std::string& data);
  void OnRewardedLoaded(const std::string& data);

  const std::string& InterstitialString() const { return interstitialString; }
  const std::string& RewardedString() const { return rewardedString; }
  float InterstitialPrice() const { return interstitialPrice; }
  float RewardedPrice() const { return rewardedPrice; }

  void awake() override;
  void on_destroy() override;
  void on_message(const std::string& method, const std::string& text) override;

 private:
  float PriceOf(const std::string& key) const;
  engine::Routine Download();

  std::string interstitialString;
  std::string rewardedString;
  float interstitialPrice = 0;
  float rewardedPrice = 0;
};
