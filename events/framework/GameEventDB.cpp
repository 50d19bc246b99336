/*
 * Keeps one process-wide table of event worlds, read from the assets on first use, and finds a
 * world's row by its type. A row found this way can turn its stored Android link into a full
 * schedule address, taking the events host from the settings when the link is only a path.
 */
#include "events/framework/GameEventDB.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"
#include "engine/services/Config.h"

namespace {
std::shared_ptr<GameEventDB> current;
// A test may read another table; forget the one read.
[[maybe_unused]] const bool joinedProcessState = engine::ProcessState::join("GameEventDB", [] { current.reset(); });
}  // namespace

GameEventDB& GameEventDB::Current() {
  if (!current) {
    current = engine::Resources::first<GameEventDB>();
    if (!current) {
      engine::Log::error("GameEventDB: no table of event worlds in the assets; no world runs");
      // The empty table is kept like a real one, so the error is logged once and the assets are
      // not searched again until a reset.
      current = std::make_shared<GameEventDB>();
    }
  }
  return *current;
}

// The first row of the type wins; a duplicate further down is not reached.
const GameEventDBItem* GameEventDB::GetGameEvent(TypeGameEvent type) const {
  for (const GameEventDBItem& row : GameEvents)
    if (row.Name == type) return &row;
  return nullptr;
}

std::string GameEventDBItem::GetScheduleLink() const {
  const std::string& path = link.Android;
  if (path.starts_with("http://") || path.starts_with("https://") || path.find("://") != std::string::npos) return path;
  const engine::Config& config = engine::Config::instance();
  std::string host = config.get_string(GameEventDB::EventsHostSetting, "");
  if (!host.starts_with("http://") && !host.starts_with("https://")) {
    if (!host.empty()) engine::Log::warning("setting \"EventsHost\" is not an http(s) URL; using the built-in server");
    // An empty setting also ends up here, but without the warning.
    host = config.builtin_string(GameEventDB::EventsHostSetting);
  }
  while (!host.empty() && host.back() == '/') host.pop_back();
  std::string_view rest = path;
  while (rest.starts_with('/')) rest.remove_prefix(1);
  return host + "/" + std::string(rest);
}
