#pragma once

#include <cstdint>
#include <string>

// The ad networks a format's queue may name. Only the maker's own network and the mediation network serve ads;
// every other value is served by the dummy network.
enum class AdNetwork : int32_t {
  QorvexaAds = 0,
  NativePartner = 1,
  VideoPartner = 2,
  ExchangePartner = 3,
  BiddingPartner = 4,
  PlayablePartner = 5,
  BannerPartner = 6,
  RegionalPartner = 7,
  OfferwallPartner = 8,
  None = 9,
  HousePartner = 10,
  CrossPromoPartner = 11,
  Mediation = 12,
};

std::string AdNetworkName(AdNetwork network);
