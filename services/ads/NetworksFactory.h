#pragma once

#include <memory>

#include "engine/core/ProcessState.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/NetworkSingleton.h"

class MediationNetwork;
class QorvexaNetwork;

// The shared network objects, made on first use and kept for the run.
class NetworksFactory {
 public:
  static NetworkSingleton* GetWrapperFor(AdNetwork network);
  static NetworkSingleton* GetDummy();
  static std::shared_ptr<MediationNetwork> Mediation();
  static std::shared_ptr<QorvexaNetwork> Qorvexa();

  // Forgets the networks (a new run in tests).
  static void Reset();

 private:
  static inline std::shared_ptr<MediationNetwork> mediation;
  static inline std::shared_ptr<QorvexaNetwork> qorvexa;
  static inline std::shared_ptr<NetworkSingleton> dummy;
  static inline const bool joinedProcessState = engine::ProcessState::join("NetworksFactory", &Reset);
};
