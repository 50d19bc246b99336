/*
 * Splits the referrer into key and value pairs at '&' and '=', then derives the source type from
 * them. Both constructors go through Read.
 */
#include "services/platform/ReferrerReceiver.h"

#include <map>

ReferrerReceiver::ReferrerReceiver() {
  if (referrerSource) Read(referrerSource());
}

ReferrerReceiver::ReferrerReceiver(std::string_view referrer) { Read(referrer); }

void ReferrerReceiver::Read(std::string_view referrer) {
  // Leaves both fields at their defaults, EmptyReferrer and Other.
  if (referrer == EmptyReferrer) return;
  std::map<std::string, std::string, std::less<>> parameters;
  std::size_t start = 0;
  while (start <= referrer.size()) {
    std::size_t end = referrer.find('&', start);
    if (end == std::string_view::npos) end = referrer.size();
    const std::string_view parameter = referrer.substr(start, end - start);
    // After the last parameter this steps past the size, which ends the loop; a trailing '&' only
    // yields an empty piece, skipped for having no '='.
    start = end + 1;
    const std::size_t eq = parameter.find('=');
    if (eq == std::string_view::npos) continue;
    // What follows a second '=' is dropped; a key seen before keeps its first value.
    std::string_view value = parameter.substr(eq + 1);
    value = value.substr(0, value.find('='));
    parameters.emplace(std::string(parameter.substr(0, eq)), std::string(value));
  }
  auto has = [&](std::string_view key) { return parameters.find(key) != parameters.end(); };
  // The order decides when several keys are present: utm_medium=organic&campaignId=7 is Organic,
  // not Campaign.
  if (auto medium = parameters.find("utm_medium"); medium != parameters.end() && medium->second == Organic)
    typeReferrer = Organic;
  else if (has("qorv_banner"))
    typeReferrer = Qorvexa;
  else if (has("campaignId") || has("utm_campaign"))
    typeReferrer = Campaign;
  else
    typeReferrer = Other;
  fullReferrerString = std::string(referrer);
}
