#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "TenFullPlanets.h"
#include "app/FrameWiring.h"
#include "app/startup/GameScenes.h"
#include "core/PlayerData.h"
#include "engine/core/Application.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/resources/Resources.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/Services.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"

// The game as `glimmora --headless --data-dir DIR --config DIR/settings.json` plays it, on a data folder and
// settings of its own: the autosave writes the player's file there. "FirstMinutes" is off, so a new player starts on
// the plain board (while a lesson of the tutorial runs, a new game saves nothing). `full` boards are made in a first
// run with the game's own code and saved, then played from that save.
class BenchGame {
 public:
  static constexpr int kMainSceneFrames = 60 * 60;
  static constexpr TypeGameEvent kWorld = TypeGameEvent::WorldOfRaptors;
  static constexpr const char* kFullBoard = "full board with a world";

  explicit BenchGame(const std::string& name) : folder_(std::filesystem::temp_directory_path() / ("glimmora-" + name)) {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    std::filesystem::create_directories(folder_ / "schedules");
    // The raptors' season runs whatever the date, so the world can be joined.
    std::ofstream(folder_ / "schedules" / "WorldOfRaptors.txt") << "s0,1.1.2020,31.12.2030";
    // The player answered the consent question before, as the window would otherwise ask first.
    std::ofstream(folder_ / "consent.json") << R"({"answer": "1"})"
                                            << "\n";
    std::ofstream(folder_ / "settings.json")
        << R"({"FirstMinutes": false, "SeasonSchedulesFolder": ")" << (folder_ / "schedules").string() << R"("})";
  }
  ~BenchGame() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // Starts the services on this folder, as the executable does.
  void StartServices() const {
    engine::Log::set_echo(false);
    // Each run starts from nothing, as a new process would.
    engine::ProcessState::reset_all();
    engine::LaunchOptions options;
    options.headless = true;
    options.data_dir = folder_.string();
    options.config_file = (folder_ / "settings.json").string();
    options.seed = 18;
    engine::LaunchOptions::current() = options;
    engine::Services::start(options, engine::Resources::root());
    RegisterGameScenes();
  }

  // A first run that makes the full board with the game's own code and leaves, saving it.
  bool MakeFullBoard() const {
    StartServices();
    bool ok = false;
    {
      app::DisplayReset display_reset;
      engine::HeadlessApp app;
      app::wire_headless(app.app(), nullptr);
      app.boot(FirstSceneName());
      if (ReachMain(app)) {
        FillTenFullPlanets();
        ok = JoinRaptors();
        PlayerData::Save(false);
        app.run_seconds(1);
      }
      Leave(app.app());
      app.shutdown();
    }
    engine::Services::stop();
    return ok;
  }

  static bool ReachMain(engine::HeadlessApp& app) {
    app.run_until([] { return engine::SceneManager::active_scene_name() == GameSceneNames::Main; }, kMainSceneFrames);
    return engine::SceneManager::active_scene_name() == GameSceneNames::Main;
  }

  // The raptors' season joined, as a Yes on the world's join question records it.
  static bool JoinRaptors() {
    auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(kWorld);
    ISeasonManager* seasons = GameEventSystem::GetSeasonManager(kWorld);
    const SeasonInfo* season = seasons ? seasons->GetActualSeason() : nullptr;
    if (!data || !season || !season->IsInProgress()) return false;
    data->StartNewSeason(*season);
    data->SetFirstTimeOfOpeninigEventPlanet(true);
    data->SetFirstSeenEventPopup(true);
    return true;
  }

  static bool FullBoardIsUp() {
    auto* world = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(kWorld);
    return PlayerData::DataPlanets && PlayerData::DataPlanets->GetNumberOfPlanets() == kFullPlanets && world &&
           world->IsFirstTimeOfOpeninigEventPlanet() && GameEventSystem::IsGameEventInProgress(kWorld);
  }

  // Leaves as a player would, so the game saves as it does at its end.
  static void Leave(engine::Application& app) {
    app.set_focus(false);
    app.set_paused(true);
    app.quit();
  }

  // The player's file the saves went to.
  bool SaveOnDisk() const {
    std::error_code ec;
    return std::filesystem::file_size(folder_ / engine::FilePreferenceStore::file_name, ec) > 0 && !ec;
  }

  // What a figure measured, printed beside it: the board, the saves written in the data folder and the renderer
  // that drew, if one did.
  static std::string Measured(const std::string& board, std::uint32_t saves, const std::string& renderer = "") {
    std::string label = board;
    label.append(", ").append(std::to_string(saves)).append(" saves written");
    if (!renderer.empty()) label.append(", ").append(renderer).append(" renderer");
    return label;
  }

 private:
  std::filesystem::path folder_;
};
