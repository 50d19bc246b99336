#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "core/save/SaveController.h"
#include "engine/json/Json.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "events/framework/GameEventSystemData.h"

// Runs of the built game on a save that holds event worlds: the event save, fixed season schedules and a
// scripted player, written into the run's folder before the game starts.
namespace gamerun {

inline constexpr const char* EventSaveKey = "GameEventSysyemDataSaveKey";

// Stores the event save as the next start reads it; false when it could not be written.
inline bool WriteEventSave(const fs::path& folder, const GameEventSystemData& record) {
  engine::Platform::reset();  // a run in this process may have left a throw-away device id
  engine::Platform::set_data_folder(folder);
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder));
  const bool saved = SaveController::SavePrefText(EventSaveKey, engine::json::to_string(record));
  engine::Preferences::flush();
  engine::Preferences::set_store(nullptr);
  engine::Platform::reset();
  return saved;
}

// Fixed schedules, one text per world name ("WorldOfRaptors", "BugsWorld", "Ocean", "Avian"); a world left out has
// none. Answers the settings file that serves them, for "--config"; `settings` adds other settings to it.
inline fs::path WriteSchedules(const fs::path& folder, const std::map<std::string, std::string>& schedules,
                               nlohmann::json settings = nlohmann::json::object()) {
  const fs::path dir = folder / "schedules";
  fs::create_directories(dir);
  for (const auto& [world, text] : schedules) std::ofstream(dir / (world + ".txt")) << text;
  settings["SeasonSchedulesFolder"] = dir.string();
  const fs::path config = folder / "config.json";
  std::ofstream(config) << settings.dump();
  return config;
}

// An input script (engine/input/InputScript.h: "<seconds> tap <x> <y>" and the like, in the 540 x 960 reference
// screen from the bottom left), one step a line; answers its path, for "--input".
inline fs::path WriteScript(const fs::path& folder, const std::vector<std::string>& steps) {
  const fs::path file = folder / "input.txt";
  std::ofstream out(file);
  for (const std::string& step : steps) out << step << '\n';
  return file;
}

// A saved player who reaches the space map: its button seen ("HasSeenSpaceButton") and not locked by the
// SpaceAndDiamond experiment. False when a record is missing.
inline bool UnlockSpaceMap(const fs::path& folder) {
  return EditStoredRecord(folder, "Data",
                          [](nlohmann::json& save) { save["ProgressData"]["HasSeenSpaceButton"] = true; }) &&
         EditStoredRecord(folder, "ExperimnetDataSaveKey", [](nlohmann::json& experiments) {
           experiments["SpaceAndDiamondModel"]["IsSpaceBlock"] = false;
         });
}

// Points of the reference screen a scripted player taps, as "x y".
namespace MapPoints {
// The main menu's space map button, once the map is unlocked (UnlockSpaceMap).
inline constexpr const char* MapButton = "217 65";
// WorldOfRaptors' planet with the map scrolled to its top, where the event corner is (the planets of the
// available worlds stand side by side there, the raptors' first).
inline constexpr const char* RaptorsPlanet = "82 558";
}  // namespace MapPoints

// Script steps from `at` seconds on: the map button, five flicks that scroll the map to its top, the world's
// planet at 9 seconds after `at`. The world is open some two seconds later, the map closed behind it.
inline std::vector<std::string> OpenWorldFromTheMap(const char* planet, double at = 3) {
  auto step = [at](double after, const std::string& what) { return std::to_string(at + after) + " " + what; };
  std::vector<std::string> steps{step(0, std::string("tap ") + MapPoints::MapButton)};
  for (int i = 0; i < 5; ++i) steps.push_back(step(2 + i, "drag 270 800 270 150 0.3"));
  steps.push_back(step(9, std::string("tap ") + planet));
  return steps;
}

// With GLIMMORA_SHOTS set to a folder, the run's arguments also keep its last frame there as `name`.
inline void KeepLastFrame(std::vector<std::string>& arguments, const std::string& name) {
  if (const char* dir = std::getenv("GLIMMORA_SHOTS"))
    arguments.insert(arguments.end(), {"--screenshot", (fs::path(dir) / name).string()});
}

// The leaderboards stand-in's board as the run left it, best first: (player, score).
inline std::vector<std::pair<std::string, int64_t>> StoredBoard(const fs::path& folder, const std::string& key) {
  std::vector<std::pair<std::string, int64_t>> rows;
  const nlohmann::json file =
      nlohmann::json::parse(Read(folder / "gameservices" / "leaderboards.json"), nullptr, false);
  if (!file.is_object() || !file.contains("boards") || !file["boards"].contains(key)) return rows;
  std::vector<std::tuple<int64_t, int64_t, std::string>> entries;
  for (const auto& entry : file["boards"][key])
    entries.emplace_back(-entry["value"].get<int64_t>(), entry["order"].get<int64_t>(), entry["player"]);
  std::sort(entries.begin(), entries.end());
  for (const auto& [value, order, player] : entries) rows.emplace_back(player, -value);
  return rows;
}

// The place of the run's player on a board of the stand-in, 1 for the best; 0 when the player is not on it.
inline int PlaceOnBoard(const fs::path& folder, const std::string& key) {
  const auto rows = StoredBoard(folder, key);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].first.starts_with("local-")) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace gamerun
