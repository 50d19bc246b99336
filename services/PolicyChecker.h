#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The first scene's consent step: asks the consent library (its dialog decides whether it must show), keeps the
// answer, starts the mediation SDK, lets the SDK show its own consent dialog when it wants one, then loads the next
// scene. The checker stays for the run: it gives the settings' consent button its behaviour as the settings build
// it (GuiEvents), and the button asks it again.
class PolicyChecker : public engine::Component {
  ENGINE_COMPONENT(PolicyChecker, "PolicyChecker")

 public:
  static constexpr const char* CallbackMethod = "OnPolicyCheckerClosed";
  static constexpr const char* PreferenceKey = "CanShowPersonalizedAds";

  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  explicit PolicyChecker(std::string nextScene) : nextScene(std::move(nextScene)) {}
  static bool CanShowPersonalizedAds;
  static PolicyChecker* Instance();

  bool testMode = false;
  // When set, this inactive object of the scene loads the next scene once it is switched on.
  engine::Handle<engine::GameObject> sceneLoader;

  // Asks the library; `onClose` runs with the answer.
  static void ShowDialog(bool forceAsk, std::function<void(bool)> onClose);
  static bool IsEuUser();
  static std::string GetPolicyUrl();
  void OnPolicyCheckerClosed(const std::string& message);

  void start() override;
  void on_destroy() override;
  void on_message(const std::string& method, const std::string& text) override;

 private:
  void OnFirstAnswer(bool allowed);
  void OnSdkInitialized();
  void LoadNextScene();
  void Unsubscribe();

  std::string nextScene;
  std::function<void(bool)> onClose;
  bool sdkStarted = false;
  bool nextSceneLoaded = false;
};
