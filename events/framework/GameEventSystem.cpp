#include "events/framework/GameEventSystem.h"

#include "core/save/SaveController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/Json.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState = engine::ProcessState::join("GameEventSystem", &GameEventSystem::Reset);
}  // namespace

bool GameEventSystem::loaded = false;

void GameEventSystem::Reset() { loaded = false; }

void GameEventSystem::LoadSaves() {
  loaded = false;
  // The event save record comes with the event framework; only check the text reads.
  if (auto text = SaveController::LoadPrefData(SaveKey)) engine::json::parse(*text);
  loaded = true;
}

void GameEventSystem::Init() { engine::GameObject::create("GameEventSystem"); }

void GameEventSystem::InitSeasonManagers() { engine::Log::info("LOADING: season managers"); }

// The record and its writing come with the event framework; the loaded text stays as it is.
void GameEventSystem::Save() {}
