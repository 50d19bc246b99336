#pragma once

// The game's scenes and its start-up hooks, with the layers joined (app::ConnectGameLayers). Call once the engine
// is up, before the first scene is built.
void RegisterGameScenes();
const char* FirstSceneName();
// A new player's first minutes (the tutorial's lessons, the story comics and the story character's lines). Off with
// "FirstMinutes": false in the configuration, or the built-in value "off" (the test runs and
// GLIMMORA_FIRST_MINUTES=off), for a plain board.
bool FirstMinutesOn();
inline constexpr const char* FirstMinutesSetting = "FirstMinutes";

namespace GameSceneNames {
inline constexpr const char* Consent = "Consent";
inline constexpr const char* Init = "Init";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Main = "Main";
inline constexpr const char* Report = "Report Scene";
}  // namespace GameSceneNames
