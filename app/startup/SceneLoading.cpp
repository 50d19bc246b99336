/*
 * Takes the game from stored saves to the main scene while a counter runs down. Control passes
 * from start through InitializeMainGameData and ContinueLoading to the LoadingScene routine, which
 * awaits the two halves of the countdown in turn. They share counter.timer, which falls from
 * FakeTimeLoad to 0; the first half waits for resources, the second for the scene. A required
 * update or a failed load of the player data ends the path early.
 */
#include "app/startup/SceneLoading.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "economy/StoreController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/services/RemoteSettings.h"
#include "kit/popups/MustUpdatePopup.h"
#include "kit/popups/PopupSystem.h"
#include "services/AdsBehaviour.h"
#include "services/QorvexaLocator.h"
#include "services/analytics/AnalyticsSdkLoader.h"
#include "services/analytics/AttributionController.h"

void SceneLoading::awake() {
  subscribe(counter.TextChangedEvent, [this](const std::string& text) {
    if (loadingText) loadingText->set_text(text);
  });
}

void SceneLoading::start() {
  counter.timer = counter.FakeTimeLoad();
  RefreshTimer();
  InitializeMainGameData();
}

// The flag is set before the saves are read, so a second call does nothing, even if the first one
// threw.
void SceneLoading::InitializeMainGameData() {
  if (isInitialized) return;
  isInitialized = true;
  PlayerData::LoadSaves();
  ContinueLoading();
}

void SceneLoading::ContinueLoading() {
  engine::Log::warning("ContinueLoading");
  // Must come before HasUpdates, which may open a popup. If it does, player data, store and main
  // scene are left alone.
  PopupSystem::Init();
  if (HasUpdates()) return;
  PlayerData::Init();
  IStoreLogic& store = StoreController::Instance();
  if (!store.IsInitialized()) store.Init();
  AttributionController::Instance().Init();
  start_routine(LoadingScene());
}

// An equal version is not older, but a shorter one with the same beginning is: "1.9" is older than
// "1.9.0".
bool SceneLoading::IsVersionOlder(const std::string& appVersion, const std::string& required) {
  return appVersion.compare(required) < 0;
}

bool SceneLoading::HasUpdates() {
  std::string required = engine::RemoteSettings::instance().get_string("androidVersionUpdate", "0");
  // The value "0" means that no version is required.
  if (required == "0" || !IsVersionOlder(engine::Platform::app_version(), required)) return false;
  PopupSystem::Instance()->OpenPopup<MustUpdatePopup>();
  return true;
}

engine::Routine SceneLoading::LoadingScene() {
  RefreshTimer();
  IQorvexa* plugin = QorvexaLocator::getPlugin();
  if (!plugin->IsInitialized()) plugin->Init();
  // The plugin may have started itself; the pacing and the key-list loader still come once, on its object that
  // lives for the run.
  engine::GameObject* object = plugin->GetGameObject();
  // AdsBehaviour stands for both components: if it is there, neither is added again.
  if (!object->get_component<AdsBehaviour>()) {
    object->add_component<AnalyticsSdkLoader>();
    object->add_component<AdsBehaviour>()->Init();
  }
  co_await FakeLoadFirst50Percent();
  // After a caught failure "Report Scene" is on its way: the main scene must not follow it.
  if (PlayerData::HasFailed()) co_return;
  auto operation = engine::SceneManager::load_scene_async(scene);
  if (!operation) {
    engine::Log::errorf("LOADING: no scene '{}'", scene);
    co_return;
  }
  // Keeps the main scene from taking over before the counter has reached 0.
  operation->set_allow_scene_activation(false);
  co_await FakeLoadLast50Percent(operation);
  operation->set_allow_scene_activation(true);
  while (!operation->is_done()) co_await engine::NextFrame{};
}

// With FakeTimeLoad and the timer at 4, half starts at 2 and the timer goes 3.98, 3.96 and so on,
// one step per two fixed updates. After about 100 steps it rests at 2 until the resources are
// ready; if they are ready sooner, it jumps there.
engine::Routine SceneLoading::FakeLoadFirst50Percent() {
  float half = counter.timer * 0.5f;
  while (ResourcesManager::IsSomethingLoading()) {
    half = std::max(0.f, half - 0.02f);
    counter.timer = counter.FakeTimeLoad() * 0.5f + half;
    RefreshTimer();
    co_await engine::WaitForFixedUpdate{};
    co_await engine::WaitForFixedUpdate{};
  }
  counter.timer = counter.FakeTimeLoad() * 0.5f;
  RefreshTimer();
}

engine::Routine SceneLoading::FakeLoadLast50Percent(std::shared_ptr<engine::SceneLoadOperation> operation) {
  // The wait ends at 0.9, not 1, because activation is still held off; the caller allows it
  // afterwards and waits for is_done.
  while (operation->progress() < 0.9f) {
    counter.timer = std::max(0.f, counter.timer - 0.02f);
    RefreshTimer();
    co_await engine::WaitForFixedUpdate{};
    co_await engine::WaitForFixedUpdate{};
  }
  // A quick load leaves time on the counter, so the rest is dropped at once.
  counter.timer = 0;
  RefreshTimer();
}
