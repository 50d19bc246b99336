/*
 * Downloads a table of currency rates once the clock is synchronised and uses it to turn prices
 * into dollars. Init registers a handler on OnSynchronized, which removes itself and starts the
 * download, and ParseResult fills the table or asks again after a failed load. Until a table is in
 * place, conversions give 0.
 */
#include "core/web/CurrencyConverter.h"

#include <fmt/format.h>
#include <chrono>
#include <cmath>

#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "core/web/WWWLoader.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/Json.h"
#include "engine/services/Config.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("CurrencyConverter", &CurrencyConverter::Reset);

// Owner key of the synchronisation handler.
const char handlerOwner = 0;
}  // namespace

void CurrencyConverter::Reset() {
  inited = false;
  currencyValues.reset();
  SynchronizedTime::OnSynchronized.remove_all_of(&handlerOwner);
}

void CurrencyConverter::Init() {
  engine::Log::info("LOADING: CurrencyConverter");
  inited = true;
  // Removing first leaves a single handler however often Init is called.
  SynchronizedTime::OnSynchronized.remove_all_of(&handlerOwner);
  SynchronizedTime::OnSynchronized.add(&handlerOwner, &CurrencyConverter::OnSynchronizedHandler);
}

void CurrencyConverter::OnSynchronizedHandler() {
  // Once per run: later synchronisations download nothing.
  SynchronizedTime::OnSynchronized.remove_all_of(&handlerOwner);
  // SynchronizedTime sets its clock before raising the event, so the link's date can come from the
  // server's time.
  Download();
}

std::string CurrencyConverter::DateOf(double seconds) {
  using namespace std::chrono;
  // Both roundings go down, so times before 1970 land on the right day: -1 gives 1969-12-31.
  const auto day = floor<days>(sys_seconds{std::chrono::seconds(static_cast<int64_t>(std::floor(seconds)))});
  const year_month_day date{day};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

std::string CurrencyConverter::RatesLink(double now) {
  const engine::Config& config = engine::Config::instance();
  std::string host = config.get_string(HostSetting, "");
  if (!host.starts_with("http://") && !host.starts_with("https://")) {
    if (!host.empty()) engine::Log::warning("setting \"RatesHost\" is not an http(s) URL; using the built-in server");
    host = config.builtin_string(HostSetting);
  }
  while (!host.empty() && host.back() == '/') host.pop_back();
  const std::string key = config.get_string(AccessKeySetting, DefaultAccessKey);
  // 86400 seconds are one day, so the link names the day before now in UTC: a clock at 86400 gives
  // 1970-01-01.
  return fmt::format("{}/currency/{}/?access_key={}&base=EUR", host, DateOf(now - 86400), key);
}

void CurrencyConverter::Download() {
  WWWLoader::Load(RatesLink(TimeController::Instance().GetCurrentTime()), TimeoutSeconds,
                  &CurrencyConverter::ParseResult, "currency rates at the \"RatesHost\" setting");
}

void CurrencyConverter::ParseResult(const WWWLoaderResult& result) {
  // A failed load is started again with a newly built link, so the date follows the clock. An
  // answer that arrives but cannot be used is only logged, not requested again.
  if (result.Status == WWWLoaderResultStatus::Fail) {
    Download();
    return;
  }
  // Dropped before parsing, so an unusable answer leaves no table.
  currencyValues.reset();
  auto dom = engine::json::try_parse(result.Result);
  if (!dom || !dom->is_object()) {
    engine::Log::error("CURRENCY: the rates answer is not a JSON object");
    return;
  }
  auto rates = dom->find("rates");
  if (rates == dom->end() || !rates->is_object()) {
    engine::Log::error("CURRENCY: the rates answer holds no \"rates\" object");
    return;
  }
  std::map<std::string, double, std::less<>> values;
  for (const auto& [code, rate] : rates->items()) {
    if (rate.is_number())
      values[code] = rate.get<double>();
    else
      engine::Log::warningf("CURRENCY: the rate of \"{}\" is not a number; left out", engine::Log::printable(code, 16));
  }
  // Stored only when complete; an empty "rates" object still gives a table, in which no code is
  // found.
  currencyValues = std::move(values);
}

double CurrencyConverter::ConvertToUSD(std::string_view currencyCode, double price) {
  if (!currencyValues) return 0;
  auto code = currencyValues->find(currencyCode);
  auto usd = currencyValues->find("USD");
  // Both rates are needed, and a zero rate is refused because it would be divided by.
  if (code == currencyValues->end() || usd == currencyValues->end() || code->second == 0) return 0;
  // Rates count units per euro, so the price becomes euros first and dollars next: with rates of
  // 160 for the currency and 1.2 for USD, 800 gives 5 euros and then 6 dollars.
  return usd->second * (price / code->second);
}
