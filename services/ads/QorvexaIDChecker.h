#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/json/Record.h"
#include "services/ads/TokenType.h"

// The settings asset holding the ads configuration text (assets/ads/QorvexaIDSettings.json).
struct QorvexaIDSettings {
  static constexpr std::string_view asset_type = "QorvexaIDSettings";
  static constexpr const char* AssetPath = "ads/QorvexaIDSettings";
  std::string JsonString;
};
ENGINE_RECORD(QorvexaIDSettings, JsonString)

namespace IDCheckerInternalQorvexa {

enum class PlatformType : int32_t { Unknown = 0, GooglePlay = 1, AppStore = 2, Amazon = 3 };

// One entry of "platforms".
struct BundleData {
  std::string Bundle;
  std::string PlatformName;
  PlatformType Type = PlatformType::Unknown;
  // Null when the entry has no "params" object.
  std::shared_ptr<nlohmann::json> Tokens;
};

// The configuration text read once: the top-level "params" and the entries of "platforms".
struct TokenInformation {
  std::string JSON;
  std::vector<BundleData> Data;
  nlohmann::json Params = nlohmann::json::object();

  // Empty for a text that is not an object or carries "error".
  static TokenInformation Parse(const std::string& text);
};

}  // namespace IDCheckerInternalQorvexa

// The ad unit ids and keys of the ads configuration, by token; the empty text when none is configured.
class QorvexaIDChecker {
 public:
  static std::string GetTokenByType(TokenType type);
  static std::string GetTokenByName(const std::string& name);
  // The token of that name in a configuration: the "google_play" entry's first, then the top-level one.
  static std::string Lookup(const IDCheckerInternalQorvexa::TokenInformation& info, const std::string& name);

  // Forgets the configuration read (a new run in tests).
  static void Reset() { current.reset(); }

 private:
  static const IDCheckerInternalQorvexa::TokenInformation& CurrentInstance();

  static inline std::shared_ptr<IDCheckerInternalQorvexa::TokenInformation> current;
  static inline const bool joinedProcessState = engine::ProcessState::join("QorvexaIDChecker", &Reset);
};
