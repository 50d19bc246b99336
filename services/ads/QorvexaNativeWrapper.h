#pragma once

#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "services/ads/AdNetwork.h"
#include "services/ads/INetworkNative.h"
#include "services/ads/NetworkSingleton.h"

// Native ads: the networks of its queue that support them, in turn, no more often than once per minimal rate.
class QorvexaNativeWrapper {
 public:
  explicit QorvexaNativeWrapper(int nativeMinimalShowRate);

  std::function<void()> Show(engine::ui::Image* icon, engine::Text* label);
  void OnUpdate();

  const std::vector<AdNetwork> networksQueue{AdNetwork::QorvexaAds, AdNetwork::NativePartner};
  std::map<AdNetwork, NetworkSingleton*> _networkWrappers;
  int NativeMinimalShowRate;

 private:
  int _currentNetwork = 0;
  double _lastTimeShown = std::numeric_limits<float>::lowest();
  std::function<void()> _lastReturnedAction;
};
