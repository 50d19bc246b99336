/*
 * Keeps one surviving component with a table of ad prices, filled in layers: authored entries,
 * then the cached text, then the downloaded one, each overwriting equal keys. Both texts go
 * through the same parser, and only a downloaded one is written back to the preference. When a
 * load message arrives, its text serves as the key and the price found at that moment is kept, so
 * a later download doesn't change it until the next message.
 */
#include "services/ads/PlacementPriceReceiver.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<PlacementPriceReceiver> instance;

[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("PlacementPriceReceiver", &PlacementPriceReceiver::Reset);

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// N separators give N + 1 parts, empty ones included: "a;b;" yields "a", "b" and "". The views
// point into the given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const auto at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// A finite decimal, read the same in every locale.
std::optional<float> ParsePrice(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end check refuses "1.5x"; it also
  // accepts "inf" and "nan", which isfinite refuses.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace

PlacementPriceReceiver* PlacementPriceReceiver::Instance() { return instance.get(); }

void PlacementPriceReceiver::Reset() { instance = {}; }

std::string PlacementPriceReceiver::PricesUrl() {
  const engine::Config& config = engine::Config::instance();
  std::string host = config.get_string(HostSetting, config.builtin_string(HostSetting));
  if (!host.empty() && host.back() != '/') host += '/';
  return host + "api/getPlacementsPrice/" + engine::Platform::package_id() + "/" + Store;
}

void PlacementPriceReceiver::awake() {
  // A second copy removes its whole object and leaves before touching the shared handle, the cache
  // or the network.
  if (instance && instance.get() != this) {
    engine::Object::destroy(game_object());
    return;
  }
  instance = engine::Handle<PlacementPriceReceiver>(this);
  game_object()->set_name(ObjectName);
  engine::SceneManager::dont_destroy_on_load(game_object());
  interstitialPrice = 0;
  rewardedPrice = 0;
  // Runs before the download starts, so server prices land on top of the cached ones.
  ParseServerPrices(engine::Preferences::get_string(PrefsKey, ""), false);
  start_routine(Download());
}

void PlacementPriceReceiver::on_destroy() {
  if (instance.get() == this) instance = {};
}

engine::Routine PlacementPriceReceiver::Download() {
  auto request = engine::WebRequest::get(PricesUrl());
  request->set_log_name("the ad placement prices");
  request->send();
  while (!request->is_done()) co_await engine::NextFrame{};
  if (request->result() != engine::WebRequest::Result::Success) {
    engine::Log::warningf("ADS: no placement prices ({}); the cached ones stay", request->error());
    co_return;
  }
  // An empty answer would otherwise replace the cached text with nothing.
  if (request->text().empty()) co_return;
  ParseServerPrices(request->text(), true);
}

void PlacementPriceReceiver::ParseServerPrices(std::string_view text, bool loadedFromServer) {
  std::vector<PlacementPrice> prices = Prices;
  const std::string_view trimmed = Trim(text);
  if (!trimmed.empty()) {
    for (std::string_view entry : Split(trimmed, ';')) {
      const std::vector<std::string_view> fields = Split(Trim(entry), '|');
      if (fields.size() < 3) continue;
      const std::optional<float> price = ParsePrice(Trim(fields[2]));
      if (!price) continue;
      // Inner blanks stay in the key: " a |b| 0.5 " gives "a |b" at 0.5, and a load message must
      // match that exactly.
      const std::string key = std::string(fields[0]) + "|" + std::string(fields[1]);
      bool found = false;
      // Within one text the last entry for a key wins: "a|b|0.5;a|b|0.7" leaves that key at 0.7.
      // Entries the text does not name keep their price.
      for (PlacementPrice& item : prices) {
        if (item.Placement != key) continue;
        item.Price = *price;
        found = true;
        break;
      }
      if (!found) prices.push_back({key, *price});
    }
  }
  Prices = std::move(prices);
  if (loadedFromServer) engine::Preferences::set_string(PrefsKey, text);
}

// Zero also stands for an unknown key, so callers can't tell it from a real zero price.
float PlacementPriceReceiver::PriceOf(const std::string& key) const {
  for (const PlacementPrice& item : Prices)
    if (item.Placement == key) return item.Price;
  return 0;
}

void PlacementPriceReceiver::OnInterstitialLoaded(const std::string& data) {
  engine::Log::info("OnInterstitialLoaded: " + data);
  interstitialString = data;
  interstitialPrice = PriceOf(data);
}

void PlacementPriceReceiver::OnRewardedLoaded(const std::string& data) {
  engine::Log::info("OnRewardedLoaded: " + data);
  rewardedString = data;
  rewardedPrice = PriceOf(data);
}

void PlacementPriceReceiver::on_message(const std::string& method, const std::string& text) {
  if (method == "OnInterstitialLoaded") OnInterstitialLoaded(text);
  if (method == "OnRewardedLoaded") OnRewardedLoaded(text);
}
