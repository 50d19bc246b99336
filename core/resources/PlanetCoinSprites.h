#pragma once

#include <string>
#include <string_view>

#include "engine/json/Record.h"

// The coin pictures of a planet's currency.
struct PlanetCoinSprites {
  std::string Coin;
  std::string CoinX2;
  std::string CoinX2High;
  std::string CoinsBank;
  std::string CoinsUpgradeBank;
  std::string CoinsPackSmall;
  std::string CoinsPackMedium;
  std::string CoinsPackBig;
  std::string CoinStack;
  std::string CoinX2Upgrade;

  // Empty for an unknown name.
  std::string GetAssetByName(std::string_view typeAsset) const {
    const std::pair<std::string_view, const std::string*> table[] = {{"Coin", &Coin},
                                                                     {"CoinX2", &CoinX2},
                                                                     {"CoinX2High", &CoinX2High},
                                                                     {"CoinsBank", &CoinsBank},
                                                                     {"CoinsUpgradeBank", &CoinsUpgradeBank},
                                                                     {"CoinsPackSmall", &CoinsPackSmall},
                                                                     {"CoinsPackMedium", &CoinsPackMedium},
                                                                     {"CoinsPackBig", &CoinsPackBig},
                                                                     {"CoinStack", &CoinStack},
                                                                     {"CoinX2Upgrade", &CoinX2Upgrade}};
    for (const auto& [name, value] : table)
      if (name == typeAsset) return *value;
    return {};
  }
};
ENGINE_RECORD(PlanetCoinSprites, Coin, CoinX2, CoinX2High, CoinsBank, CoinsUpgradeBank, CoinsPackSmall, CoinsPackMedium,
              CoinsPackBig, CoinStack, CoinX2Upgrade)
