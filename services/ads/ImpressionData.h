#pragma once

#include <optional>
#include <string>

// What the mediation SDK tells of one ad impression.
struct ImpressionData {
  std::string AdUnitIdentifier;
  // "REWARDED", "INTER", ...; empty when the SDK does not say.
  std::string AdUnitFormat;
  std::string Currency;
  std::string NetworkName;
  // Missing when the SDK does not know the revenue.
  std::optional<double> PublisherRevenue;
};
