#pragma once

// The game's scenes and its start-up hooks, with the layers joined (app::ConnectGameLayers). Call once the engine
// is up, before the first scene is built.
void RegisterGameScenes();
const char* FirstSceneName();

namespace GameSceneNames {
inline constexpr const char* Consent = "Consent";
inline constexpr const char* Init = "Init";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Main = "Main";
inline constexpr const char* Report = "Report Scene";
}  // namespace GameSceneNames
