#pragma once

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/FrameWiring.h"
#include "app/startup/GameScenes.h"
#include "core/GameTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenshotRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/services/Config.h"
#include "engine/services/HeadlessPlatformBackend.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "engine/services/Random.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/PopupSystem.h"
#include "platform/ConsentLibraryStandIn.h"
#include "services/QorvexaPlugin.h"

namespace gametest {

// Plays the real game the way a player does, for tests of what a player does.
//
// It starts the game's own scenes (consent, init, loading, main) on a clean game state
// with an in-memory preference store, wired exactly as the executable wires them:
// - Mode::Headless: the headless backend; frames are drawn only when a test asks for
//   one (Screenshot), through SDL's off-screen renderer, whose fonts lay the text out
//   all along, as a headless --screenshot run does.
// - Mode::Window: the SDL backend with a window of the given size (SDL's off-screen
//   video driver; the backend's off-screen canvas under the sanitizers), every frame drawn.
// Time moves only when the test steps frames (1/60 s by default), in both modes.
//
// Input goes in through the platform's own path: headless, events are queued where the
// window's poll hands them over (the event system); in a window they are put on SDL's
// queue in window units, so the window's pixel and y-axis conversion runs too. From there
// the raycasters pick the target as for a real click.
//
// Controls are found by name path ("Window/Yes": names joined by '/', matching the whole
// path of an active object from its root or its last parts) or inside the open popup of
// a type (InPopup<QuitPopup>("Yes")), and clicked at the centre of their screen rect:
//
//   GameDriver game;
//   ASSERT_TRUE(game.StartGame());
//   game.PressKey(engine::KeyCode::Escape);
//   game.Seconds(0.5);                       // the popup fades in
//   game.Click(game.InPopup<QuitPopup>("Yes"));
//   EXPECT_TRUE(game.QuitRequested());
//
// Screen points are pixels from the bottom-left; ToScreen maps a point of the 540 x 960
// reference screen (the input script's) onto the current screen. One driver at a time.
class GameDriver {
 public:
  enum class Mode { Headless, Window };
  struct Options {
    Mode mode = Mode::Headless;
    int width = 540;  // window mode; headless screens are 540 x 960
    int height = 960;
    // A new game plays the tutorial's lessons and the story comics; off, it starts on a plain board.
    bool firstMinutes = false;
    // Creatures walk, capsules land and quests are drawn at random: one seed, so a test plays the same game on
    // every run and under any load.
    std::uint64_t seed = 1;
    // Headless: the game's sound goes through the SDL sound device to this file (SDL's disk driver, 16-bit
    // samples at the device's rate), written as far as the frames have run; empty: the null device.
    std::string soundFile{};
  };

  static constexpr float kFrame = engine::HeadlessApp::kFrame;

  GameDriver() : GameDriver(Options{}) {}
  explicit GameDriver(Options options);
  ~GameDriver();

  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  Mode mode() const { return options_.mode; }
  engine::Application& App() { return headless_ ? headless_->app() : *window_; }
  // Window mode: the backend (null headless).
  engine::SdlBackend* Backend() { return sdl_; }
  // With a sound file: the sound device (null otherwise).
  engine::SdlAudioDevice* Sound() { return sound_; }
  // The platform's answers (system facts, whether an address opens) and the addresses the game opened.
  engine::HeadlessPlatformBackend& Machine() { return *machine_; }
  const std::vector<std::string>& OpenedUrls() const { return machine_->opened_urls(); }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }

  // Boots the first scene and plays until the main scene is active and has run a frame, and the ads of the start
  // have loaded (a second at most), as a player who starts playing finds them.
  bool StartGame(int maxFrames = 1200);
  static bool AdsLoaded();

  // One frame of `dt` game seconds; nothing once the game is quitting.
  void Step(float dt = kFrame);
  void Frames(int frames);
  void Seconds(double seconds);
  // Frames until pred() holds (checked before each frame) or maxFrames ran.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600);
  // Frames until pred() holds, for what another thread settles (a socket, a worker): how many frames that takes is
  // the machine's business, so the bound is generous wall time, there only so a hung wait fails.
  bool WaitFor(const std::function<bool()>& pred, std::chrono::seconds limit = std::chrono::seconds(60));
  bool Quitting();
  bool QuitRequested() const;

  // Plays an input script from this frame on; its times are game seconds since the start,
  // its points in the 540 x 960 reference screen, as on the command line.
  void PlayScript(const std::string& text);

  // --- Controls ------------------------------------------------------------------------

  // The first active object in scene order whose path is `path` or ends with "/" + path.
  engine::GameObject* Find(const std::string& path) const;
  // The open popup of type P (null when none).
  template <class P>
  P* Popup() const {
    IPopupController* popups = PopupSystem::Instance();
    return popups ? popups->GetActivePopup<P>() : nullptr;
  }
  // A control inside the open popup of type P, by its path below the popup (null when none).
  template <class P>
  engine::GameObject* InPopup(const std::string& path) const {
    P* popup = Popup<P>();
    return popup ? FindUnder(*popup->game_object(), path) : nullptr;
  }
  // The open popup of a run-time type, such as one world's popup of a class several worlds share, as a P.
  template <class P = BasePopup>
  P* Popup(const PopupType& type) const {
    IPopupController* popups = PopupSystem::Instance();
    return popups ? dynamic_cast<P*>(popups->GetActivePopup(type)) : nullptr;
  }
  engine::GameObject* InPopup(const PopupType& type, const std::string& path) const;

  // Where a control is on screen, freshly laid out: pixels from the bottom-left.
  static engine::Rect ScreenRect(engine::GameObject& control);
  static engine::Vector2 CentreOf(engine::GameObject& control);
  // The front-most object a click at `screen` would reach first (null: nothing there).
  engine::GameObject* HitAt(engine::Vector2 screen) const;

  static engine::Vector2 ScreenSize();
  // A point of the 540 x 960 reference screen on the current screen.
  static engine::Vector2 ToScreen(engine::Vector2 reference);

  // --- Input, through the platform's path --------------------------------------------------

  void PointerDown(engine::Vector2 screen);
  void PointerUp(engine::Vector2 screen);
  // Press, a frame, release, a frame: a quick mouse click at a screen point.
  void ClickAt(engine::Vector2 screen);
  // Clicks the centre of the control's rect; false (and no click) when there is no control.
  bool Click(engine::GameObject* control);
  // The mouse goes to a screen point and its wheel turns `steps` there (positive: away from the player), for a
  // frame.
  void Wheel(engine::Vector2 screen, float steps);
  // Press, a frame, release, then frames until a fixed step has read it.
  void PressKey(engine::KeyCode key);

  // --- Frames ----------------------------------------------------------------------------

  // Plays one more frame, drawn, and answers its pixels (top row first).
  engine::Image Screenshot();

 private:
  static int& count();
  static engine::InputEvent Pointer(engine::InputEventType type, engine::Vector2 at);
  void Send(const engine::InputEvent& e);
  static std::string PathOf(engine::GameObject& object);
  static bool Matches(const std::string& path, const std::string& pattern);
  static engine::GameObject* FindUnder(engine::GameObject& node, const std::string& pattern);

  Options options_;
  std::filesystem::path dataFolder_;
  app::DisplayReset displayReset_;
  std::unique_ptr<engine::HeadlessApp> headless_;
  std::unique_ptr<engine::SdlRenderer> drawer_;
  std::unique_ptr<engine::ScreenshotRenderer> onDemand_;
  std::unique_ptr<engine::Application> window_;
  engine::SdlBackend* sdl_ = nullptr;
  std::unique_ptr<engine::SdlAudioDevice> headlessSound_;
  engine::SdlAudioDevice* sound_ = nullptr;
  engine::HeadlessPlatformBackend* machine_ = nullptr;
  double clock_ = 0;
  bool drawNext_ = false;
};

}  // namespace gametest
