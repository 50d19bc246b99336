#pragma once

#include "services/ads/IAdNetwork.h"
#include "services/ads/IMediationSdk.h"

// Lets one IAdNetwork object (a test's) answer for the mediation SDK: a load is answered at once from the
// network's readiness, a show goes to the network and its reports come back as the SDK's.
class AdNetworkSdkAdapter : public IMediationSdk {
 public:
  // Null puts back the SDK that was plugged in before.
  static void Plug(IAdNetwork* network);

  void Initialize(const std::string&, const std::vector<std::string>&) override {
    MediationSdk::InitializedEvent.invoke();
  }
  void LoadAdapters(const std::string&) override {}
  void LoadInterstitial(const std::string& unit) override;
  void LoadRewarded(const std::string& unit) override;
  void ShowInterstitial(const std::string& unit) override;
  void ShowRewarded(const std::string& unit) override;

 private:
  IAdNetwork* network = nullptr;
  IMediationSdk* before = nullptr;
};
