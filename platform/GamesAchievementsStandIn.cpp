/*
 * Sends achievement reports and list requests as web requests to the in-process store and turns
 * the JSON answers into callbacks. ReportProgress and LoadAchievements check the sign-in first,
 * then build an address on GamesAchievementsRoute::BaseUrl and hand it to WebCalls;
 * ShowAchievementsScreen is LoadAchievements with the popup as its receiver. A refusal goes
 * through WebCalls::later, so it reaches the caller by a deferred path like a real answer. No
 * progress is held here: the store's newlyCompleted flag decides when the banner appears.
 */
#include "platform/GamesAchievementsStandIn.h"

#include <nlohmann/json.hpp>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/SavedGamesRoute.h"
#include "platform/AchievementBanner.h"
#include "platform/AchievementsListPopup.h"
#include "platform/AchievementsListPopup.h"
#include "platform/GamesAchievementsRoute.h"
#include "platform/GamesServicesStandIn.h"
#include "platform/WebCalls.h"

namespace platform {

namespace {

// The entries of a list answer; nothing when the answer is not one.
std::optional<std::vector<cloud::PlatformAchievement>> EntriesOf(const std::string& body) {
  auto parsed = nlohmann::json::parse(body, nullptr, false);
  // With exceptions turned off, broken JSON parses to a discarded value, which is not an object,
  // so it leaves here too.
  if (!parsed.is_object() || !parsed.contains("achievements") || !parsed["achievements"].is_array())
    return std::nullopt;
  std::vector<cloud::PlatformAchievement> entries;
  for (const auto& item : parsed["achievements"]) {
    // An item without a text id is skipped and the rest of the list still counts; a missing
    // "completed" reads as not done.
    if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) continue;
    entries.push_back({item["id"].get<std::string>(), item.value("completed", false)});
  }
  return entries;
}

}  // namespace

GamesAchievementsStandIn& GamesAchievementsStandIn::instance() {
  static GamesAchievementsStandIn achievements;
  return achievements;
}

void GamesAchievementsStandIn::ReportProgress(const std::string& key, double percent,
                                              std::function<void(bool)> done) {
  // Catalogue keys are letters, digits and '_': anything else would change the request.
  if (!GamesServicesStandIn::instance().IsSignedIn() || !SavedGamesRoute::IsSafeName(key)) {
    WebCalls::instance().later([done = std::move(done)] {
      if (done) done(false);
    });
    return;
  }
  // The key goes into the query as it stands, without percent-encoding, which is why the name
  // check above has to come first.
  const std::string url = GamesAchievementsRoute::BaseUrl() +
                          fmt::format("report?key={}&percent={}", key, percent);
  WebCalls::instance().send(engine::WebRequest::get(url), [key, done = std::move(done)](const engine::WebRequest& a) {
    const bool success = a.result() == engine::WebRequest::Result::Success;
    if (!success) engine::Log::errorf("ACHIEVEMENTS: the report of {} failed ({})", key, a.response_code());
    if (success) {
      auto answer = nlohmann::json::parse(a.text(), nullptr, false);
      // Reporting 100 twice gives newlyCompleted only the first time, so neither the open list nor
      // the banner reacts to the repeat.
      if (answer.is_object() && answer.value("newlyCompleted", false)) {
        AchievementsListPopup::MarkDoneWhereOpen(key);
        AchievementBanner::Show(key);
      }
    }
    // Success means the request went through; an unreadable answer costs the banner but is still
    // reported as true.
    if (done) done(success);
  });
}

void GamesAchievementsStandIn::LoadAchievements(
    std::function<void(cloud::Status, std::vector<cloud::PlatformAchievement>)> done) {
  if (!GamesServicesStandIn::instance().IsSignedIn()) {
    // Unlike in ReportProgress, `done` is called without a test for empty, so callers must pass a
    // real function.
    WebCalls::instance().later([done = std::move(done)] { done(cloud::Status::NotSignedIn, {}); });
    return;
  }
  WebCalls::instance().send(engine::WebRequest::get(GamesAchievementsRoute::BaseUrl() + "list"),
                            [done = std::move(done)](const engine::WebRequest& answer) {
                              if (answer.result() != engine::WebRequest::Result::Success) {
                                done(cloud::Status::NetworkError, {});
                                return;
                              }
                              auto entries = EntriesOf(answer.text());
                              // An empty "achievements" array is a valid answer and ends as
                              // Success with no entries.
                              if (!entries) {
                                engine::Log::error("ACHIEVEMENTS: the achievement list is not a list");
                                done(cloud::Status::InternalError, {});
                                return;
                              }
                              done(cloud::Status::Success, std::move(*entries));
                            });
}

void GamesAchievementsStandIn::ShowAchievementsScreen() {
  LoadAchievements([](cloud::Status status, std::vector<cloud::PlatformAchievement> entries) {
    if (status != cloud::Status::Success) {
      engine::Log::warningf("ACHIEVEMENTS: the achievements screen cannot open: {}", cloud::StatusName(status));
      return;
    }
    if (!AchievementsListPopup::Open(std::move(entries)))
      engine::Log::warning("ACHIEVEMENTS: no popup system to show the achievements screen in");
  });
}

}  // namespace platform
