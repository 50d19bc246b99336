/*
 * Answers leaderboard posts, score pages, player profiles and pictures from one JSON file, through
 * routes added to the embedded server. A post or page request loads all boards, seeds the asked
 * board if it is empty, and works on that copy; a post then writes the whole file back, a page
 * only when it seeded. One order counter runs across all boards and is saved beside them, so Load
 * and Store must pass it along together. Names, online states and pictures are not stored: they
 * are worked out from the player's id at each request.
 */
#include "platform/GamesLeaderboardsRoute.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/Random.h"
#include "platform/AvatarPicture.h"
#include "platform/PngCodec.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {
namespace fs = std::filesystem;

// In bytes, after decoding; it bounds board keys as well as player ids.
constexpr size_t kMaxKey = 128;
// Bounds both the rows of one score page and the ids of one profiles request.
constexpr int kMaxRows = 100;
// Far below the counter's end, far above any count of posts.
constexpr int64_t kOrderLimit = int64_t{1} << 52;

constexpr const char* kRivalNames[] = {"StarHopper", "Nebulina",   "CometTail", "MossyMoon", "Quasarina",  "OrbitOtter",
                                       "PixelPuff",  "Glowbug",    "Zephyrix",  "Lumenhart", "TwinkleToe", "Astrobee",
                                       "Fizzwick",   "Moonpebble", "Cosmokid",  "Sparkfin",  "Driftwood",  "Novaling",
                                       "Gloomberry", "Tidepool",   "Whirlygig", "Cinderpaw", "Blinkstar",  "Marrowmint",
                                       "Velvetcrow", "Puddlejump", "Quillby",   "Emberling", "Skylark77",  "Rumbletum"};

// Spelled out instead of using std::hash, whose result may differ between standard libraries.
// Unsigned multiplication wraps by definition, so a key gives the same seed everywhere. Changing
// the arithmetic changes the scores of boards not seeded yet, while stored boards keep theirs.
std::uint64_t SeedOf(const std::string& key) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  return h;
}

int FakePlayers() {
  const int count = engine::Config::instance().get_int(GamesLeaderboardsRoute::FakePlayersSetting,
                                                       GamesLeaderboardsRoute::DefaultFakePlayers);
  // Thirty names in up to ten rounds allow 300 competitors; a negative setting gives none.
  return std::clamp(count, 0, static_cast<int>(std::size(kRivalNames)) * 10);
}

// The competitors a board starts with; drawn from its key, so a board is seeded alike on every machine.
std::vector<GamesLeaderboardsRoute::Entry> Seeded(const std::string& key, int64_t& nextOrder) {
  // Scores are drawn one after another from a single generator, so the loop order decides who gets
  // which score. Each competitor also takes an order number from the caller's counter, which ranks
  // rival-1 before rival-2 when their scores are equal.
  engine::Random random(SeedOf(key));
  std::vector<GamesLeaderboardsRoute::Entry> entries;
  for (int i = 1; i <= FakePlayers(); ++i)
    entries.push_back(
        {fmt::format("{}{}", GamesLeaderboardsRoute::RivalPrefix, i), random.range(1, 40000), nextOrder++});
  return entries;
}

bool ValidKey(const std::optional<std::string>& key) { return key && !key->empty() && key->size() <= kMaxKey; }

// Accepts the text only if all of it is one number that fits 64 bits. Twenty characters are enough
// for the longest, -9223372036854775808.
std::optional<int64_t> WholeNumber(const std::optional<std::string>& text) {
  if (!text || text->empty() || text->size() > 20) return std::nullopt;
  try {
    size_t used = 0;
    const long long value = std::stoll(*text, &used);
    // "12x" converts to 12 with two of three characters used, and is refused here rather than read
    // as 12.
    if (used != text->size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    // std::stoll throws both for text without a number and for one out of range; either counts as
    // no number.
    return std::nullopt;
  }
}

nlohmann::json EntryJson(const GamesLeaderboardsRoute::Entry& entry, int rank) {
  return {{"player", entry.Player}, {"rank", rank}, {"value", entry.Value}};
}

}  // namespace

fs::path GamesLeaderboardsRoute::File() {
  return engine::Platform::data_folder() / "gameservices" / "leaderboards.json";
}

GamesLeaderboardsRoute::Boards GamesLeaderboardsRoute::Load(int64_t* nextOrder) {
  Boards boards;
  // Set before the early returns, so a missing or damaged file still leaves the caller a usable
  // counter for seeding.
  if (nextOrder) *nextOrder = 1;
  const fs::path file = File();
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to nothing counts as present and is not
  // mistaken for a first start.
  if (!fs::exists(fs::symlink_status(file, ec))) return boards;
  // A folder or anything else in the file's place is kept aside like a damaged file.
  const std::optional<std::string> bytes = ReadWhole(file);
  auto parsed = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
  bool readable = bytes && parsed.is_object() && parsed.contains("boards") && parsed["boards"].is_object() &&
                  parsed.contains("next") && parsed["next"].is_number_integer();
  if (readable) {
    for (const auto& [key, list] : parsed["boards"].items()) {
      if (!list.is_array()) {
        // One malformed board or entry condemns the whole file: it is moved aside complete instead
        // of being half loaded and then overwritten by the next Store.
        readable = false;
        break;
      }
      auto& entries = boards[key];
      for (const auto& item : list) {
        if (!item.is_object() || !item.contains("player") || !item["player"].is_string() || !item.contains("value") ||
            !item["value"].is_number_integer() || !item.contains("order") || !item["order"].is_number_integer()) {
          readable = false;
          break;
        }
        entries.push_back(
            {item["player"].get<std::string>(), item["value"].get<int64_t>(), item["order"].get<int64_t>()});
      }
      if (!readable) break;
    }
  }
  if (!readable) {
    KeepStoreAside(file, "LEADERBOARDS", "leaderboards");
    // Drops the boards read before the bad one, so the result is either everything or nothing.
    boards.clear();
    return boards;
  }
  int64_t next = parsed["next"].get<int64_t>();
  // Orders only rank ties: a counter near its end (or orders beside it that make no sense) is renumbered in the
  // same order, so it never overflows.
  bool renumber = next < 1 || next > kOrderLimit;
  // The counter is the number the next post will get, so each stored order must be below it;
  // otherwise a new post could tie with an older one or rank before it.
  for (const auto& [key, entries] : boards)
    for (const Entry& e : entries) renumber = renumber || e.Order < 0 || e.Order >= next;
  // Pointers let entries of all boards be numbered in one sequence while staying in their boards;
  // no vector grows meanwhile, so they remain valid. Orders 5, 9 and 7 with a counter of 8 become
  // 1, 3 and 2, and the counter becomes 4. The new numbers exist only in memory until a caller
  // stores them.
  if (renumber) {
    std::vector<Entry*> all;
    for (auto& [key, entries] : boards)
      for (Entry& e : entries) all.push_back(&e);
    std::stable_sort(all.begin(), all.end(), [](const Entry* a, const Entry* b) { return a->Order < b->Order; });
    next = 1;
    for (Entry* e : all) e->Order = next++;
    engine::Log::warning("LEADERBOARDS: the store's order counter was renumbered");
  }
  if (nextOrder) *nextOrder = next;
  return boards;
}

// Replaces the whole file, so `boards` must hold every board to be kept, and `nextOrder` must be
// above each order in them.
bool GamesLeaderboardsRoute::Store(const Boards& boards, int64_t nextOrder) {
  nlohmann::json list = nlohmann::json::object();
  for (const auto& [key, entries] : boards) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& e : entries) items.push_back({{"player", e.Player}, {"value", e.Value}, {"order", e.Order}});
    list[key] = std::move(items);
  }
  return WriteWhole(File(), nlohmann::json{{"boards", list}, {"next", nextOrder}}.dump(1));
}

// Sorts its own copy, leaving the stored sequence alone. Scores 50 (order 4), 70 (order 6) and 50
// (order 2) come out as 70, then the 50 with order 2, then the one with order 4.
std::vector<GamesLeaderboardsRoute::Entry> GamesLeaderboardsRoute::Ranked(std::vector<Entry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.Value != b.Value ? a.Value > b.Value : a.Order < b.Order; });
  return entries;
}

// An id starting with "local-" gets the configured name whatever follows. A competitor's number
// must lie within the current setting, so lowering the setting makes higher numbers unknown even
// if they still stand on a stored board.
std::optional<std::string> GamesLeaderboardsRoute::NameOf(const std::string& id) {
  if (id.starts_with("local-")) return engine::Config::instance().get_string(PlayerNameSetting, DefaultPlayerName);
  if (!id.starts_with(RivalPrefix)) return std::nullopt;
  auto number = WholeNumber(id.substr(std::string_view(RivalPrefix).size()));
  if (!number || *number < 1 || *number > FakePlayers()) return std::nullopt;
  const auto count = static_cast<int64_t>(std::size(kRivalNames));
  // Numbers start at 1 and names at 0. With enough competitors configured, rival-31 gives index 0
  // and round 1, hence "StarHopper2", and rival-300 gives index 29 and round 9, hence
  // "Rumbletum10".
  const int64_t index = (*number - 1) % count;
  const int64_t round = (*number - 1) / count;
  return round == 0 ? std::string(kRivalNames[index]) : fmt::format("{}{}", kRivalNames[index], round + 1);
}

// The name check comes first, so an unknown id has no picture. Among competitors rival-5, rival-10
// and so on go without; a local player has one.
bool GamesLeaderboardsRoute::HasPicture(const std::string& id) {
  if (!NameOf(id)) return false;
  if (!id.starts_with(RivalPrefix)) return true;
  // One competitor in five never shows a picture.
  return WholeNumber(id.substr(std::string_view(RivalPrefix).size())).value_or(0) % 5 != 0;
}

// Starting the server here means that whoever builds an address from the result finds the routes
// in place.
std::string GamesLeaderboardsRoute::BaseUrl() {
  ensure_running();
  return EmbeddedServer::url(prefix);
}

void GamesLeaderboardsRoute::add_to(EmbeddedServer& server) {
  const std::string p = prefix;
  server.add_route(
      p + "leaderboards/report", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
        const auto board = request.query_value("board");
        const auto player = request.query_value("player");
        const auto score = WholeNumber(request.query_value("score"));
        if (!ValidKey(board) || !ValidKey(player) || !score) {
          engine::Log::error("LEADERBOARDS: the leaderboards store refused a post without a board, player or score");
          response.status = 400;
          return;
        }
        int64_t next = 1;
        Boards boards = Load(&next);
        auto& entries = boards[*board];
        // Seeding comes before the player's entry is added; the other way round the board would no
        // longer be empty and would never get its competitors.
        if (entries.empty()) entries = Seeded(*board, next);
        auto own = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Player == *player; });
        if (own == entries.end()) {
          entries.push_back({*player, *score, next++});
          // push_back may move the entries, so the iterator is taken again from the end.
          own = entries.end() - 1;
        } else if (*score > own->Value) {
          // Only a higher score replaces the old one, and it takes a new order: a player who
          // climbs to a score someone already holds ranks behind them. Posting an equal score
          // changes nothing and keeps the earlier place.
          own->Value = *score;
          own->Order = next++;
        }
        const int64_t best = own->Value;
        // Written even when the score did not improve, since the board may just have been seeded.
        if (!Store(boards, next)) {
          engine::Log::error("LEADERBOARDS: the leaderboards store could not be written");
          response.status = 500;
          return;
        }
        EmbeddedServer::answer_json(response, {{"board", *board}, {"best", best}});
      });
  server.add_route(
      p + "leaderboards/page", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
        const auto board = request.query_value("board");
        const auto player = request.query_value("player").value_or("");
        const auto start = request.query_value("start").value_or("top");
        const auto rows = WholeNumber(request.query_value("rows"));
        // The row limit is checked before the narrowing to int further down, which relies on it.
        if (!ValidKey(board) || !rows || *rows < 1 || *rows > kMaxRows || (start != "top" && start != "player")) {
          engine::Log::error("LEADERBOARDS: the leaderboards store refused a page without a board or row count");
          response.status = 400;
          return;
        }
        int64_t next = 1;
        Boards boards = Load(&next);
        auto& entries = boards[*board];
        if (entries.empty()) {
          entries = Seeded(*board, next);
          // The result is not needed for the answer, which comes from memory; after a failed write
          // the next request draws the same scores from the key again.
          Store(boards, next);
        }
        const std::vector<Entry> ranked = Ranked(entries);
        // Stays -1 for a player who is not on the board; the page then starts at the top and
        // "player" is null.
        int own = -1;
        for (size_t i = 0; i < ranked.size(); ++i)
          if (!player.empty() && ranked[i].Player == player) own = static_cast<int>(i);
        int first = 0;
        // Puts the player in the middle, or just above it for an even row count. With 10 rows and
        // the player at index 20, the page starts at 20 - 9 / 2 = 16 and shows ranks 17 to 26.
        // Near the top the start is held at 0; near the bottom the page simply gets shorter.
        if (start == "player" && own >= 0) first = std::max(0, own - static_cast<int>(*rows - 1) / 2);
        nlohmann::json scores = nlohmann::json::array();
        for (int i = first; i < static_cast<int>(ranked.size()) && i < first + *rows; ++i)
          scores.push_back(EntryJson(ranked[static_cast<size_t>(i)], i + 1));
        EmbeddedServer::answer_json(
            response, {{"scores", scores},
                       {"player", own >= 0 ? EntryJson(ranked[static_cast<size_t>(own)], own + 1) : nlohmann::json()}});
      });
  server.add_route(p + "players", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    // A missing "ids" becomes empty text, which does not parse, and so is refused like any other
    // value that is not a list.
    const auto ids = nlohmann::json::parse(request.query_value("ids").value_or(""), nullptr, false);
    if (!ids.is_array() || ids.size() > kMaxRows) {
      engine::Log::error("LEADERBOARDS: the players' profiles were asked without a list of ids");
      response.status = 400;
      return;
    }
    nlohmann::json players = nlohmann::json::array();
    for (const auto& id : ids) {
      if (!id.is_string()) continue;
      const std::string text = id.get<std::string>();
      auto name = NameOf(text);
      // Skipped ids leave no gap, so the answer may be shorter than the request and has to be
      // matched by id, not by position.
      if (!name) continue;
      // Competitors with an odd number play offline.
      const bool online = !text.starts_with(RivalPrefix) ||
                          WholeNumber(text.substr(std::string_view(RivalPrefix).size())).value_or(0) % 2 == 0;
      players.push_back(
          {{"id", text}, {"name", *name}, {"state", online ? "online" : "offline"}, {"picture", HasPicture(text)}});
    }
    EmbeddedServer::answer_json(response, {{"players", players}});
  });
  server.add_route(p + "players/picture", [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    const auto id = request.query_value("id");
    std::vector<std::uint8_t> png;
    if (ValidKey(id) && HasPicture(*id)) png = PngCodec::EncodePng(AvatarPicture(*id));
    // One answer covers a bad id, an unknown player, a player without a picture and an encoding
    // that gave no bytes.
    if (png.empty()) {
      response.status = 404;
      return;
    }
    response.set_header("Content-Type", "image/png");
    response.body.assign(png.begin(), png.end());
  });
}

void GamesLeaderboardsRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  // The page route stands for all four, since add_to adds them together. Routes are added before
  // the server starts, and both steps are guarded, so calling this before each request is fine.
  if (!server.has_route(std::string(prefix) + "leaderboards/page")) add_to(server);
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
