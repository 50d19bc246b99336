/*
 * Looks up ad tokens by name in a JSON configuration that is loaded from a resource on first use
 * and then kept until Reset. Parsing splits the text into top-level params and per-platform
 * entries; a lookup tries the Google Play entry, then the top-level params. Failures surface as an
 * empty string, and a load problem is logged when the load is tried, not on later lookups.
 */
#include "services/ads/QorvexaIDChecker.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace IDCheckerInternalQorvexa {

namespace {

std::string Trim(const std::string& text) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), blank);
  auto end = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return begin < end ? std::string(begin, end) : std::string();
}

// Numbers and booleans become their JSON text, so 42 gives "42"; null counts as no value.
std::string TextOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

PlatformType TypeOf(const std::string& name) {
  if (name == "google_play") return PlatformType::GooglePlay;
  if (name == "appstore") return PlatformType::AppStore;
  if (name == "amazon") return PlatformType::Amazon;
  return PlatformType::Unknown;
}

}  // namespace

TokenInformation TokenInformation::Parse(const std::string& text) {
  TokenInformation info;
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object() || root.contains("error")) return info;
  // Set only after the checks, so an empty JSON field marks a refused text for CurrentInstance.
  info.JSON = text;
  if (auto params = root.find("params"); params != root.end() && params->is_object()) info.Params = *params;
  if (auto platforms = root.find("platforms"); platforms != root.end() && platforms->is_array()) {
    for (const nlohmann::json& entry : *platforms) {
      if (!entry.is_object()) continue;
      BundleData bundle;
      if (auto b = entry.find("bundle"); b != entry.end()) bundle.Bundle = Trim(TextOf(*b));
      if (auto p = entry.find("platform"); p != entry.end()) bundle.PlatformName = Trim(TextOf(*p));
      bundle.Type = TypeOf(bundle.PlatformName);
      if (auto t = entry.find("params"); t != entry.end() && t->is_object())
        bundle.Tokens = std::make_shared<nlohmann::json>(*t);
      info.Data.push_back(std::move(bundle));
    }
  }
  return info;
}

}  // namespace IDCheckerInternalQorvexa

using IDCheckerInternalQorvexa::TokenInformation;

const TokenInformation& QorvexaIDChecker::CurrentInstance() {
  if (current) return *current;
  // Stored before loading, so a missing or broken asset is also remembered and not read again
  // until Reset.
  current = std::make_shared<TokenInformation>();
  const auto settings = engine::Resources::load<QorvexaIDSettings>(QorvexaIDSettings::AssetPath);
  const std::string text = settings ? settings->JsonString : std::string();
  if (text.empty()) {
    engine::Log::error("Local Token values could not be deserialized. Ad values can't be initialized");
    return *current;
  }
  *current = TokenInformation::Parse(text);
  if (current->JSON.empty()) engine::Log::error("ADS: the ads configuration is not an object, or reports an error");
  return *current;
}

std::string QorvexaIDChecker::GetTokenByType(TokenType type) { return GetTokenByName(TokenTypeName(type)); }

std::string QorvexaIDChecker::GetTokenByName(const std::string& name) { return Lookup(CurrentInstance(), name); }

std::string QorvexaIDChecker::Lookup(const TokenInformation& info, const std::string& name) {
  std::string key = name;
  // Only the requested name is lowered, so configuration keys must be in lower case to match.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  auto found = [&key](const nlohmann::json& params) -> std::string {
    auto value = params.find(key);
    if (value == params.end() || value->is_null()) return {};
    return IDCheckerInternalQorvexa::Trim(IDCheckerInternalQorvexa::TextOf(*value));
  };
  for (const auto& bundle : info.Data) {
    if (bundle.Type != IDCheckerInternalQorvexa::PlatformType::GooglePlay) continue;
    // operator[] on this json would insert a missing key, so contains is tested first. An empty
    // string here still counts as found and hides the top-level value.
    if (bundle.Tokens && bundle.Tokens->contains(key) && !(*bundle.Tokens)[key].is_null()) return found(*bundle.Tokens);
    // Only the first Google Play entry is consulted; a missing or null token there falls through
    // to the top-level params.
    break;
  }
  return found(info.Params);
}
