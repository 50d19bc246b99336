#pragma once

#include <memory>
#include <string>

#include "app/startup/LoadingCounter.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/ui/Text.h"

// The loading scene: loads the saves, runs the forced-update test, initialises
// the player data and loads the main scene behind the percentage counter.
class SceneLoading : public engine::Component {
  ENGINE_COMPONENT(SceneLoading, "SceneLoading")

 public:
  SceneLoading(std::string scene, float fakeTimeLoad) : scene(std::move(scene)), counter(fakeTimeLoad) {}

  void awake() override;
  void start() override;

  // The widget the percentage line goes to; may be absent.
  engine::Handle<engine::Text> loadingText;

  void RefreshTimer() { counter.Refresh(); }
  void InitializeMainGameData();
  void ContinueLoading();
  bool HasUpdates();

  // Plain text comparison on purpose: "1.10.0" sorts before "1.9.0".
  static bool IsVersionOlder(const std::string& appVersion, const std::string& required);

  LoadingCounter& Counter() { return counter; }
  const std::string& Scene() const { return scene; }

 private:
  engine::Routine LoadingScene();
  engine::Routine FakeLoadFirst50Percent();
  engine::Routine FakeLoadLast50Percent(std::shared_ptr<engine::SceneLoadOperation> operation);

  std::string scene;
  LoadingCounter counter;
  bool isInitialized = false;
};
