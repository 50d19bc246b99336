#pragma once

#include <map>
#include <vector>

#include "services/ads/AdNetwork.h"
#include "services/ads/NetworkSingleton.h"

// The interstitial format: the mediation network first, then the maker's own network; each show is booked in the
// player's statistics by the network that served it.
class QorvexaInterstitialWrapper {
 public:
  void SetUp();
  bool IsLoaded();
  void Load();
  void Show();

  const std::vector<AdNetwork> networksQueue{AdNetwork::Mediation, AdNetwork::QorvexaAds};
  std::map<AdNetwork, NetworkSingleton*> networkWrappers;

 private:
  static void Book(AdNetwork network);
};
