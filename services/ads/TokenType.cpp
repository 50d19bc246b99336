/*
 * Finds a token's name by using its enum value as an index, so the table must follow the enum's
 * order without gaps.
 */
#include "services/ads/TokenType.h"

#include <array>

std::string TokenTypeName(TokenType type) {
  // The 33 entries match the values 0 to 32. The size must grow together with the list, as an
  // unfilled entry would be a null pointer.
  static constexpr std::array<const char*, 33> names = {
      "Analytics_key",
      "Partner_app_id",
      "Partner_interstitial",
      "Partner_rewarded",
      "Partner_native",
      "Qorvexa_Token",
      "Video_app_id",
      "Video_interstitial",
      "Video_rewarded",
      "Exchange_app_id",
      "Exchange_interstitial",
      "Exchange_rewarded",
      "Exchange_banner",
      "Bidding_app_id",
      "Bidding_interstitial",
      "Bidding_rewarded",
      "App_version",
      "Queue_interstitial",
      "Queue_banner",
      "Queue_rewarded",
      "Network_app_id",
      "Network_interstitial",
      "Network_rewarded",
      "Network_banner",
      "Network_key",
      "Queue_rewarded_for_fill",
      "Queue_interstitial_for_fill",
      "Queue_banner_for_fill",
      "Queue_native",
      "Banner_app_id",
      "Banner_unit",
      "Mediation_interstitial",
      "Mediation_rewarded",
  };
  // The unsigned cast turns a negative value into a huge index, so one comparison guards both
  // ends: -1 and 33 both give an empty string.
  const auto index = static_cast<std::size_t>(type);
  return index < names.size() ? names[index] : std::string();
}
