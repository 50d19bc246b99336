/*
 * Names a network by using its value as an index, so the table must keep the enum's order; a value
 * past the end gives its number, 13 becoming "13".
 */
#include "services/ads/AdNetwork.h"

#include <array>

std::string AdNetworkName(AdNetwork network) {
  static constexpr std::array<const char*, 13> names = {
      "QorvexaAds",      "NativePartner",     "VideoPartner",    "ExchangePartner",  "BiddingPartner",
      "PlayablePartner", "BannerPartner",     "RegionalPartner", "OfferwallPartner", "None",
      "HousePartner",    "CrossPromoPartner", "Mediation",
  };
  const auto index = static_cast<std::size_t>(network);
  return index < names.size() ? names[index] : std::to_string(index);
}
