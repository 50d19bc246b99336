#pragma once

#include <cstdint>
#include <string>

// The tokens of the ads configuration; a token's key in the configuration text is its name in lower case.
// Only the analytics key, the own network's key and the mediation units are read; the rest name ids of ad
// networks this build does not carry.
enum class TokenType : int32_t {
  Analytics_key = 0,
  Partner_app_id = 1,
  Partner_interstitial = 2,
  Partner_rewarded = 3,
  Partner_native = 4,
  Qorvexa_Token = 5,
  Video_app_id = 6,
  Video_interstitial = 7,
  Video_rewarded = 8,
  Exchange_app_id = 9,
  Exchange_interstitial = 10,
  Exchange_rewarded = 11,
  Exchange_banner = 12,
  Bidding_app_id = 13,
  Bidding_interstitial = 14,
  Bidding_rewarded = 15,
  App_version = 16,
  Queue_interstitial = 17,
  Queue_banner = 18,
  Queue_rewarded = 19,
  Network_app_id = 20,
  Network_interstitial = 21,
  Network_rewarded = 22,
  Network_banner = 23,
  Network_key = 24,
  Queue_rewarded_for_fill = 25,
  Queue_interstitial_for_fill = 26,
  Queue_banner_for_fill = 27,
  Queue_native = 28,
  Banner_app_id = 29,
  Banner_unit = 30,
  Mediation_interstitial = 31,
  Mediation_rewarded = 32,
};

// The value's name, as the configuration keys are made from it.
std::string TokenTypeName(TokenType type);
