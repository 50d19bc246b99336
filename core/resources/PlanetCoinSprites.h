/*
 * Stores a planet's coin pictures as strings and finds one by a type name, through a table of
 * lower-case keys that point at the fields. A new picture needs a field, a table row and an entry
 * in the record list at the end.
 */
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "engine/json/Record.h"

// The coin pictures of a planet's currency.
struct PlanetCoinSprites {
  std::string Coin;
  std::string CoinX2;
  std::string CoinX2High;
  std::string CoinsBank;
  // Its lookup key is "coinsbankupgrade", with the last two words the other way round.
  std::string CoinsUpgradeBank;
  std::string CoinsPackSmall;
  std::string CoinsPackMedium;
  std::string CoinsPackBig;
  std::string CoinStack;
  std::string CoinX2Upgrade;

  bool operator==(const PlanetCoinSprites&) const = default;

  // Names are matched in any letter case; empty for an unknown name.
  std::string GetAssetByName(std::string_view typeAsset) const {
    std::string name(typeAsset);
    // The cast matters: tolower is undefined for a negative char other than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Keys must be in lower case, since the asked name alone is converted: "CoinX2High" becomes
    // "coinx2high". The whole key must match, so "coin" does not catch "coinx2".
    const std::pair<std::string_view, const std::string*> table[] = {{"coin", &Coin},
                                                                     {"coinx2", &CoinX2},
                                                                     {"coinx2high", &CoinX2High},
                                                                     {"coinsbank", &CoinsBank},
                                                                     {"coinsbankupgrade", &CoinsUpgradeBank},
                                                                     {"coinspacksmall", &CoinsPackSmall},
                                                                     {"coinspackmedium", &CoinsPackMedium},
                                                                     {"coinspackbig", &CoinsPackBig},
                                                                     {"coinstack", &CoinStack},
                                                                     {"coinx2upgrade", &CoinX2Upgrade}};
    for (const auto& [key, value] : table)
      if (key == name) return *value;
    // A known name with an empty field gives the same answer.
    return {};
  }
};
ENGINE_RECORD(PlanetCoinSprites, Coin, CoinX2, CoinX2High, CoinsBank, CoinsUpgradeBank, CoinsPackSmall, CoinsPackMedium,
              CoinsPackBig, CoinStack, CoinX2Upgrade)
