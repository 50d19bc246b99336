/*
 * Turns leaderboard calls into web requests to the in-process store and its JSON answers into
 * score pages and user profiles. Each request first asks the games services for the local player's
 * id; without one, the callback gets a refusal through WebCalls::later instead. Profiles are
 * handed over at once without a picture, which arrives later and is put into the same object, so a
 * caller should ask the profile again instead of keeping its first image. The local player's
 * profile is the one profile kept between calls.
 */
#include "platform/GamesLeaderboardsStandIn.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "core/cloud/GamesServices.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/net/PercentEncode.h"
#include "platform/GamesLeaderboardsRoute.h"
#include "platform/PngCodec.h"
#include "platform/WebCalls.h"

namespace platform {

namespace {

constexpr int kTimeoutSeconds = 20;

// The id, name and state are fixed at construction. The picture starts as an empty texture and
// stays so if none arrives.
class StandInProfile : public cloud::IUserProfile {
 public:
  StandInProfile(std::string id, std::string name, cloud::UserState state)
      : id_(std::move(id)), name_(std::move(name)), state_(state) {}
  std::string userName() const override { return name_; }
  std::string id() const override { return id_; }
  bool isFriend() const override { return false; }
  cloud::UserState state() const override { return state_; }
  engine::Texture image() const override { return image_; }
  void SetImage(engine::Texture image) { image_ = std::move(image); }

 private:
  std::string id_, name_;
  cloud::UserState state_;
  engine::Texture image_;
};

// Empty text stands for "nobody is signed in", including when no games services are set; callers
// test for that alone.
std::string LocalId() {
  const cloud::IGamesServices* services = cloud::GamesServices::Get();
  return services ? services->LocalUserId() : std::string();
}

// BaseUrl starts the server if needed. The query is sent as given, so callers must percent-encode
// their values first.
void Get(const std::string& pathAndQuery, std::function<void(const engine::WebRequest&)> done) {
  auto request = engine::WebRequest::get(GamesLeaderboardsRoute::BaseUrl() + pathAndQuery);
  request->set_timeout(kTimeoutSeconds);
  WebCalls::instance().send(std::move(request), std::move(done));
}

// Runs `task` on the game thread once `seconds` of real time have gone by.
void After(double seconds, std::function<void()> task) {
  const double due = engine::Time::unscaled_time() + seconds;
  // The step holds itself only weakly, because a strong hold would be a cycle that is never freed.
  // Between turns the waiting lambda in WebCalls owns it; once the task has run no new lambda is
  // queued and the step goes away.
  auto step = std::make_shared<std::function<void()>>();
  *step = [due, task = std::move(task), weak = std::weak_ptr<std::function<void()>>(step)]() {
    // The small margin lets a time that misses the due moment only by rounding count as reached
    // instead of costing another turn.
    if (engine::Time::unscaled_time() + 1e-9 >= due) {
      task();
    } else if (auto again = weak.lock()) {
      WebCalls::instance().later([again] { (*again)(); });
    }
  };
  WebCalls::instance().later([step] { (*step)(); });
}

// The profile's picture, fetched once its delay has passed; reaches the profile only while someone holds it.
void FetchPicture(const std::shared_ptr<StandInProfile>& profile) {
  // Weak in both stages, so a waiting picture does not keep alive a profile that everyone has
  // dropped.
  std::weak_ptr<StandInProfile> weak = profile;
  const std::string query = "players/picture?id=" + engine::percent_encode(profile->id());
  After(GamesLeaderboardsStandIn::PictureDelaySeconds, [weak, query] {
    // Saves the request when the profile was dropped during the delay; it is tested again after
    // the answer, since it may go in between.
    if (weak.expired()) return;
    Get(query, [weak](const engine::WebRequest& answer) {
      auto alive = weak.lock();
      if (!alive || answer.result() != engine::WebRequest::Result::Success) return;
      const std::string& body = answer.text();
      auto image = PngCodec::DecodePng(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
      if (!image || image->empty()) {
        engine::Log::error("LEADERBOARDS: a player's picture is not a picture; the player keeps none");
        return;
      }
      alive->SetImage(engine::Texture::from_image(std::move(*image)));
    });
  });
}

// All three fields must be present with the right type; a partial entry gives nothing instead of a
// made-up rank or value.
std::optional<cloud::ScoreEntry> EntryOf(const nlohmann::json& item) {
  if (!item.is_object() || !item.contains("player") || !item["player"].is_string() || !item.contains("rank") ||
      !item["rank"].is_number_integer() || !item.contains("value") || !item["value"].is_number_integer())
    return std::nullopt;
  return cloud::ScoreEntry{item["player"].get<std::string>(), item["rank"].get<int32_t>(),
                           item["value"].get<int64_t>()};
}

}  // namespace

GamesLeaderboardsStandIn& GamesLeaderboardsStandIn::instance() {
  static GamesLeaderboardsStandIn leaderboards;
  // A static initialiser runs once, so Reset is registered a single time however often instance()
  // is called. The object is declared first, so it exists before the registered function can refer
  // to it.
  static const bool joinedProcessState =
      engine::ProcessState::join("platform::GamesLeaderboardsStandIn", [] { leaderboards.Reset(); });
  (void)joinedProcessState;
  return leaderboards;
}

void GamesLeaderboardsStandIn::ReportScore(int64_t value, const std::string& key, std::function<void(bool)> done) {
  const std::string player = LocalId();
  if (player.empty()) {
    WebCalls::instance().later([done = std::move(done)] {
      if (done) done(false);
    });
    return;
  }
  // The value needs no encoding, as it is only digits with perhaps a minus sign.
  Get("leaderboards/report?board=" + engine::percent_encode(key) + "&player=" + engine::percent_encode(player) +
          "&score=" + std::to_string(value),
      [done = std::move(done)](const engine::WebRequest& answer) {
        if (done) done(answer.result() == engine::WebRequest::Result::Success);
      });
}

// The collection and time span are left unnamed because they have no effect here: the same page
// comes back for any of them.
void GamesLeaderboardsStandIn::LoadScores(const std::string& key, cloud::LeaderboardStart start, int rowCount,
                                          cloud::LeaderboardCollection, cloud::LeaderboardTimeSpan,
                                          std::function<void(cloud::ScorePage)> done) {
  const std::string player = LocalId();
  if (player.empty()) {
    WebCalls::instance().later([done = std::move(done)] {
      cloud::ScorePage page;
      page.Result = cloud::Status::NotSignedIn;
      if (done) done(std::move(page));
    });
    return;
  }
  const char* from = start == cloud::LeaderboardStart::PlayerCentered ? "player" : "top";
  Get("leaderboards/page?board=" + engine::percent_encode(key) + "&player=" + engine::percent_encode(player) +
          "&start=" + from + "&rows=" + std::to_string(rowCount),
      [done = std::move(done)](const engine::WebRequest& answer) {
        cloud::ScorePage page;
        if (answer.result() != engine::WebRequest::Result::Success) {
          // Only a failed connection is a network error. A rowCount outside 1 to 100, for example,
          // is refused by the store and ends as InternalError.
          page.Result = answer.result() == engine::WebRequest::Result::ConnectionError ? cloud::Status::NetworkError
                                                                                       : cloud::Status::InternalError;
          if (done) done(std::move(page));
          return;
        }
        auto body = nlohmann::json::parse(answer.text(), nullptr, false);
        bool good = body.is_object() && body.contains("scores") && body["scores"].is_array();
        if (good) {
          for (const auto& item : body["scores"]) {
            auto entry = EntryOf(item);
            if (!entry) {
              // A single bad row fails the whole page, since a page with a gap would look complete
              // to the caller.
              good = false;
              break;
            }
            page.Scores.push_back(std::move(*entry));
          }
        }
        // A missing or null "player" only means that the player has no score on this board;
        // PlayerScore stays empty and the load still succeeds.
        if (good && body.contains("player") && !body["player"].is_null()) {
          page.PlayerScore = EntryOf(body["player"]);
          good = page.PlayerScore.has_value();
        }
        if (!good) {
          engine::Log::error("LEADERBOARDS: a score page that is not a list of scores; the load failed");
          // Rows read before the bad one are cleared, so a failed page carries no scores.
          page = {};
          page.Result = cloud::Status::InternalError;
        } else {
          page.Result = cloud::Status::Success;
        }
        if (done) done(std::move(page));
      });
}

void GamesLeaderboardsStandIn::LoadUsers(const std::vector<std::string>& ids,
                                         std::function<void(std::vector<cloud::UserProfilePtr>)> done) {
  if (LocalId().empty()) {
    WebCalls::instance().later([done = std::move(done)] {
      if (done) done({});
    });
    return;
  }
  // The ids travel as one JSON list, so commas or quotes inside an id cannot split it. The store
  // refuses more than 100 at once, and the callback then gets an empty list.
  Get("players?ids=" + engine::percent_encode(nlohmann::json(ids).dump()),
      [done = std::move(done)](const engine::WebRequest& answer) {
        std::vector<cloud::UserProfilePtr> profiles;
        auto body = answer.result() == engine::WebRequest::Result::Success
                        ? nlohmann::json::parse(answer.text(), nullptr, false)
                        : nlohmann::json();
        if (!body.is_object() || !body.contains("players") || !body["players"].is_array()) {
          // A failed request comes through this branch as well, as a null body; the log line is
          // kept for answers that arrived but have the wrong shape.
          if (answer.result() == engine::WebRequest::Result::Success)
            engine::Log::error("LEADERBOARDS: a profiles answer that is not a list of players; none loaded");
          if (done) done({});
          return;
        }
        for (const auto& item : body["players"]) {
          if (!item.is_object() || !item.contains("id") || !item["id"].is_string() || !item.contains("name") ||
              !item["name"].is_string()) {
            engine::Log::error("LEADERBOARDS: a profiles answer that is not a list of players; none loaded");
            // Profiles made before the bad item are dropped here. Their pictures may already be
            // waiting, but the weak hold in FetchPicture finds them gone and sends nothing.
            if (done) done({});
            return;
          }
          // Anything but "offline", a missing state included, counts as online.
          const bool offline = item.contains("state") && item["state"] == "offline";
          auto profile =
              std::make_shared<StandInProfile>(item["id"].get<std::string>(), item["name"].get<std::string>(),
                                               offline ? cloud::UserState::Offline : cloud::UserState::Online);
          // Has to come before the move below, which leaves `profile` empty.
          if (item.contains("picture") && item["picture"] == true) FetchPicture(profile);
          profiles.push_back(std::move(profile));
        }
        if (done) done(std::move(profiles));
      });
}

cloud::UserProfilePtr GamesLeaderboardsStandIn::LocalUserProfile() {
  const std::string id = LocalId();
  if (id.empty()) return nullptr;
  // The same object is returned while the id stays the same, so its picture is fetched once and
  // then kept. Another player signing in gives another id and a new profile; a changed name
  // setting alone is not noticed.
  if (!local || local->id() != id) {
    auto profile = std::make_shared<StandInProfile>(
        id, GamesLeaderboardsRoute::NameOf(id).value_or(GamesLeaderboardsRoute::DefaultPlayerName),
        cloud::UserState::Online);
    FetchPicture(profile);
    // Keeping the profile here is also what lets its picture arrive when the caller drops the
    // returned pointer at once.
    local = profile;
  }
  return local;
}

}  // namespace platform
