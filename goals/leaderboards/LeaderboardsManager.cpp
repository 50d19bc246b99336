/*
 * Posts scores to the platform's leaderboards and turns its score pages into shared rows for a
 * data object. The page load tries the profile cache first, then asks for scores, then for their
 * profiles with repeats, and finally pads the rows. A load lowers the loading status once its
 * arguments pass, and sets it to true only after the rows are in place, just before the one-shot
 * event; a failed load therefore shows as a status that stays false. Pending answers hold the
 * manager strongly and the data object weakly. The profile cache is static, so managers share it.
 */
#include "goals/leaderboards/LeaderboardsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "board/CreaturesDB.h"
#include "core/cloud/GamesServices.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/Random.h"
#include "goals/leaderboards/AnonymousProfile.h"
#include "goals/leaderboards/LeaderboardsSpritesManager.h"

namespace {

// Gives an empty string when there are no games services, so callers must not treat two empty ids
// as a match.
std::string LocalUserId() {
  const cloud::IGamesServices* services = cloud::GamesServices::Get();
  return services ? services->LocalUserId() : std::string();
}

constexpr auto Public = cloud::LeaderboardCollection::Public;
constexpr auto AllTime = cloud::LeaderboardTimeSpan::AllTime;

// A failed answer, as the platform gives when nothing is plugged in.
void NoPlatform(std::function<void(cloud::ScorePage)> done) {
  engine::Log::error("LEADERBOARDS: no games services to load a board from");
  if (done) done({});
}

}  // namespace

bool LeaderboardsManager::IsPlayerAuthenticated() { return SocialServicesInitializer::IsAuthenticated(); }

std::string LeaderboardsManager::GetGlobalLeaderboardId() {
  return engine::Config::instance().get_string(GlobalLeaderboardIdSetting, DefaultGlobalLeaderboardId);
}

// With no platform the answer is false and comes before this call returns; otherwise it comes
// whenever the platform reports.
void LeaderboardsManager::UpdateLeaderboard(const std::string& key, double data, std::function<void(bool)> answered) {
  // Truncated toward zero, kept inside the board's range.
  double whole = std::isfinite(data) ? std::trunc(data) : 0;
  // Casting a double outside the int64_t range is undefined, and 9.2e18 lies just below the type's
  // maximum of about 9.223e18. NaN and infinities have already become 0 above; -3.7 has become -3.
  whole = std::clamp(whole, -9.2e18, 9.2e18);
  const auto score = static_cast<int64_t>(whole);
  engine::Log::infof("LEADERBOARDS: score {} posted to \"{}\"", score, engine::Log::printable(key));
  cloud::IGamesLeaderboards* platform = cloud::GamesLeaderboards::Get();
  // Shared by both paths below, so the result is logged even when the caller passed no callback.
  // The key is copied because the answer may outlive the caller's string.
  auto finished = [key, answered = std::move(answered)](bool success) {
    engine::Log::info(fmt::format("Leaderboard {0}: Score updating is finished - {1}", engine::Log::printable(key),
                                  success ? "True" : "False"));
    if (answered) answered(success);
  };
  if (!platform) {
    finished(false);
    return;
  }
  platform->ReportScore(score, key, std::move(finished));
}

// The subscribers are moved to a local event before they are called, so one raise consumes them
// and anything added during the call waits for the next load.
void LeaderboardsManager::Raise(engine::Event<>& event) {
  // Cleared first: a handler that starts another load on this manager keeps its own subscribers.
  engine::Event<> raised = std::move(event);
  // A moved-from event is not sure to be empty, so it is cleared explicitly.
  event.clear();
  if (!raised.empty()) raised.invoke();
}

// Fills a row with rank and score but no profile: its name, picture and empty ProfileID stay those
// of a free position. On failure the subscribers are dropped without being called and the status
// stays false, so a waiting caller has to look at the status. An empty player id returns before
// the status is touched.
void LeaderboardsManager::LoadPlayerScore(const std::string& key,
                                          const std::shared_ptr<ILoadingPlayerScoreData>& data) {
  if (!data || data->GetPlayerId().empty()) return;
  data->SetPlayerLoadingStatus(false);
  engine::Log::info("Leaderboard " + key + ": Start loading a player score");
  std::weak_ptr<ILoadingPlayerScoreData> weak = data;
  // The captured self keeps the manager and its events alive until the answer comes.
  // shared_from_this needs a manager owned by a shared_ptr, as Create makes it; one on the stack
  // would throw here.
  auto done = [self = shared_from_this(), key, weak](cloud::ScorePage page) {
    // A successful page can still lack the player's score, when the player has no entry on the
    // board; that counts as a failure and is logged as NoEntry.
    const bool loaded = page.Result == cloud::Status::Success && page.PlayerScore.has_value();
    if (!loaded) {
      engine::Log::info(
          fmt::format("Leaderboard {0}: Fail loading a player  - {1}", key,
                      page.Result == cloud::Status::Success ? "NoEntry" : cloud::StatusName(page.Result)));
      self->OnLoadedPlayerScoreEvent.clear();
      return;
    }
    // Nobody holds the data object any more, so there is nothing to fill and the subscribers are
    // released.
    auto target = weak.lock();
    if (!target) {
      self->OnLoadedPlayerScoreEvent.clear();
      return;
    }
    LeaderboardItemPtr row = GenerateFakePlayerData();
    row->Score = page.PlayerScore->Value;
    row->Rank = page.PlayerScore->Rank;
    // Compared with the id stored in the data object, not with LocalUserId, so the caller decides
    // whose row this is.
    row->IsCurrentPlayer = page.PlayerScore->PlayerId == target->GetPlayerId();
    target->SetPlayer(row);
    target->SetPlayerLoadingStatus(true);
    Raise(self->OnLoadedPlayerScoreEvent);
    engine::Log::info("Leaderboard " + key + ": Loading active player is finished");
  };
  if (cloud::IGamesLeaderboards* platform = cloud::GamesLeaderboards::Get())
    platform->LoadScores(key, cloud::LeaderboardStart::PlayerCentered, 1, Public, AllTime, std::move(done));
  else
    NoPlatform(std::move(done));
}

// Starts the chain LoadScores, RequestProfiles, CompletePage. If the cache can serve the board,
// the rows are set and the event is raised before this call returns, so subscribe before calling
// it. Without a platform the status just stays false.
void LeaderboardsManager::LoadPlayersScoreAndProfile(const std::string& key,
                                                     const std::shared_ptr<ILoadingPlayersScoreData>& data) {
  if (!data) return;
  data->SetPlayersLoadingStatus(false);
  if (TryLoadingPlayersFromCache(key, data)) return;
  cloud::IGamesLeaderboards* platform = cloud::GamesLeaderboards::Get();
  if (!platform) return;
  std::weak_ptr<ILoadingPlayersScoreData> weak = data;
  platform->LoadScores(key, typeLeaderboard, amountLoadingPlayers, Public, AllTime,
                       [self = shared_from_this(), key, weak](cloud::ScorePage page) {
                         // A failed page ends the load quietly.
                         if (page.Result != cloud::Status::Success) return;
                         engine::Log::info(fmt::format("Leaderboard: Loaded {0} players scores", page.Scores.size()));
                         self->RequestProfiles(key, std::move(page.Scores), ProfileRetries, weak);
                       });
}

// Asks for the profiles of a page and repeats the whole request while the number of profiles
// differs from the number of scores. Budget counts the repeats left: starting from 20, at most 21
// requests go out, after which CompletePage takes whatever came.
void LeaderboardsManager::RequestProfiles(const std::string& key, std::vector<cloud::ScoreEntry> scores, int budget,
                                          std::weak_ptr<ILoadingPlayersScoreData> data) {
  cloud::IGamesLeaderboards* platform = cloud::GamesLeaderboards::Get();
  if (!platform) return;
  std::vector<std::string> ids;
  ids.reserve(scores.size());
  for (const auto& score : scores) ids.push_back(score.PlayerId);
  // The ids were copied out beforehand, so the scores can move into the answer; it is mutable so
  // that a repeat can move them on again.
  platform->LoadUsers(ids, [self = shared_from_this(), key, scores = std::move(scores), budget,
                            data](std::vector<cloud::UserProfilePtr> profiles) mutable {
    engine::Log::info(fmt::format("Leaderboard: Loaded {0} players profiles", profiles.size()));
    if (profiles.size() != scores.size() && budget > 0) {
      self->RequestProfiles(key, std::move(scores), budget - 1, data);
      return;
    }
    // The cache learns the profiles even when the board that asked is gone.
    self->CompletePage(key, scores, profiles, data.lock().get());
  });
}

void LeaderboardsManager::CompletePage(const std::string& key, const std::vector<cloud::ScoreEntry>& scores,
                                       const std::vector<cloud::UserProfilePtr>& profiles,
                                       ILoadingPlayersScoreData* data) {
  std::vector<LeaderboardItemPtr> rows;
  for (size_t i = 0; i < scores.size(); ++i) {
    if (i < profiles.size() && profiles[i]) {
      const cloud::UserProfilePtr& profile = profiles[i];
      CacheOfProfilesStore.AddProfileToCache(key, {profile->id(), profile, scores[i]});
      rows.push_back(GeneratePlayerData(scores[i], profile));
      engine::Log::info("Leaderboard: " + profile->userName() + "(" + scores[i].PlayerId + ") is added  to cache");
    } else {
      rows.push_back(GeneratePlayerData(scores[i], std::make_shared<AnonymousProfile>(scores[i].PlayerId)));
    }
  }
  // Counted in signed 64 bits: 7 scores for a page of 10 add 3 free positions, while 12 scores
  // give -2 and add none, where unsigned arithmetic would wrap to a huge count.
  for (auto missing = static_cast<int64_t>(amountLoadingPlayers) - static_cast<int64_t>(scores.size()); missing > 0;
       --missing)
    rows.push_back(GenerateFakePlayerData());
  if (!data) return;
  // Taken before the move, since the log line below still needs it.
  const size_t count = rows.size();
  // Rows first, then the status, then the event, so a handler that reads the data object finds it
  // complete.
  data->SetPlayers(std::move(rows));
  data->SetPlayersLoadingStatus(true);
  Raise(OnLoadedPlayersScoresEvent);
  engine::Log::info(fmt::format("Leaderboard:  {0} players datas are complited!", count));
}

// Returns true only if the rows were delivered. The cache must hold more entries than the page
// asks for: with the amount at 10, 10 cached entries still go to the platform and 11 are served,
// all of them.
bool LeaderboardsManager::TryLoadingPlayersFromCache(const std::string& key,
                                                     const std::shared_ptr<ILoadingPlayersScoreData>& data) {
  auto cached = CacheOfProfilesStore.GetProfilesFromLeaderboards(key);
  if (!cached || static_cast<int64_t>(cached->size()) <= amountLoadingPlayers) return false;
  std::vector<LeaderboardItemPtr> rows;
  for (const auto& entry : *cached) rows.push_back(GeneratePlayerData(entry.Score, entry.Profile));
  data->SetPlayers(std::move(rows));
  data->SetPlayersLoadingStatus(true);
  Raise(OnLoadedPlayersScoresEvent);
  engine::Log::info("Leaderboard " + key + ": Loading players from cache is finished");
  return true;
}

// Unlike LoadPlayerScore, this builds a full row with name and picture, and a failure leaves the
// event's subscribers in place.
void LeaderboardsManager::LoadPlayerScoreAndProfile(const std::string& key,
                                                    const std::shared_ptr<ILoadingPlayerScoreData>& data) {
  if (!data || data->GetPlayerId().empty()) return;
  data->SetPlayerLoadingStatus(false);
  cloud::IGamesLeaderboards* platform = cloud::GamesLeaderboards::Get();
  if (!platform) return;
  std::weak_ptr<ILoadingPlayerScoreData> weak = data;
  platform->LoadScores(key, cloud::LeaderboardStart::PlayerCentered, 1, Public, AllTime,
                       [self = shared_from_this(), weak](cloud::ScorePage page) {
                         // A board the player never posted to counts as a failed load.
                         if (page.Result != cloud::Status::Success || page.Scores.empty() || !page.PlayerScore) return;
                         auto target = weak.lock();
                         if (!target) return;
                         cloud::UserProfilePtr local;
                         if (cloud::IGamesLeaderboards* platform = cloud::GamesLeaderboards::Get())
                           local = platform->LocalUserProfile();
                         // Without a local profile the row still appears, under the player id of
                         // the returned score.
                         if (!local) local = std::make_shared<AnonymousProfile>(page.Scores.front().PlayerId);
                         // Rank and score come from the first entry of the one-row page;
                         // PlayerScore was only checked for presence.
                         target->SetPlayer(GeneratePlayerData(page.Scores.front(), local));
                         target->SetPlayerLoadingStatus(true);
                         Raise(self->OnLoadedPlayerScoreEvent);
                         engine::Log::info("Leaderboard: Loading active player is finished");
                       });
}

// The row is returned at once with a random creature as its picture, and the real one replaces it
// when loaded. A null profile gives an empty name, offline status and no picture request.
LeaderboardItemPtr LeaderboardsManager::GeneratePlayerData(const cloud::ScoreEntry& score,
                                                           const cloud::UserProfilePtr& profile) {
  const std::string id = profile ? profile->id() : score.PlayerId;
  // The empty check matters because LocalUserId is empty without services; otherwise a row with no
  // id would be marked as the current player.
  auto row = std::make_shared<LeaderboardItem>(id, score.Rank, GetFakeSprite(), profile ? profile->userName() : "",
                                               score.Value, profile && profile->state() != cloud::UserState::Offline,
                                               !id.empty() && id == LocalUserId());
  if (profile) {
    // Held weakly so that a pending picture does not keep alive a row nobody shows any more.
    std::weak_ptr<LeaderboardItem> weak = row;
    LeaderboardsSpritesManager::Instance().LoadImageOfPlayer(profile, [weak](const engine::Sprite& sprite) {
      if (auto alive = weak.lock()) alive->Avatar = sprite;
    });
  }
  return row;
}

// Rank -1 and an empty ProfileID tell a free position from a real row.
LeaderboardItemPtr LeaderboardsManager::GenerateFakePlayerData() {
  return std::make_shared<LeaderboardItem>("", -1, GetFakeSprite(), "Free position", 0, false, false);
}

engine::Sprite LeaderboardsManager::GetFakeSprite() {
  const int level = engine::Random::instance().range(0, 12);
  // A creature without a sprite yields an empty sprite instead of a failure.
  return CreaturesDB::GetSpriteOfCreature(level, TypeRace::Simple).value_or(engine::Sprite{});
}
