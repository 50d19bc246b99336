#pragma once

#include <unistd.h>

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
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/services/Config.h"
#include "engine/services/HeadlessPlatformBackend.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "engine/services/Random.h"
#include "engine/ui/RectTransform.h"
#include "platform/ConsentLibraryStandIn.h"
#include "services/QorvexaPlugin.h"
#include "ui/popups/PopupSystem.h"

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
  };

  static constexpr float kFrame = engine::HeadlessApp::kFrame;

  GameDriver() : GameDriver(Options{}) {}
  explicit GameDriver(Options options) : options_(options) {
    GameTest::ResetGame();
    engine::Random::instance().seed(options_.seed);
    engine::Config::instance().set_builtin(FirstMinutesSetting, options_.firstMinutes ? "on" : "off");
    engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
    // In both modes the machine is the headless one: addresses the game opens are recorded, never handed to the
    // desktop's browser or mail client.
    auto machine = std::make_unique<engine::HeadlessPlatformBackend>();
    machine_ = machine.get();
    engine::Platform::set_backend(std::move(machine));
    dataFolder_ = std::filesystem::temp_directory_path() /
                  ("glimmora-driver-" + std::to_string(::getpid()) + "-" + std::to_string(++count()));
    // Process ids come round again: a folder a killed run left under this name must not leak into this one.
    std::error_code stale;
    std::filesystem::remove_all(dataFolder_, stale);
    engine::Platform::set_data_folder(dataFolder_);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlRendererOptions drawing;
    drawing.assets_root = engine::Resources::root().string();
    if (options_.mode == Mode::Headless) {
      headless_ = std::make_unique<engine::HeadlessApp>();
      engine::Vector2 size = engine::Display::screen_size();
      drawer_ = engine::SdlRenderer::create_offscreen(int(size.x), int(size.y), drawing);
      if (!drawer_) throw std::runtime_error("GameDriver: no SDL off-screen renderer");
      onDemand_ = std::make_unique<engine::ScreenshotRenderer>(*drawer_, [this] { return drawNext_; });
      app::wire_headless(headless_->app(), onDemand_.get());
    } else {
      engine::SdlBackendOptions o;
      o.window.width = options_.width;
      o.window.height = options_.height;
      o.window.resizable = false;
      o.offscreen_width = options_.width;
      o.offscreen_height = options_.height;
      o.renderer = drawing;
      o.audio = false;
      o.clock = [this] { return clock_; };
      // The GL driver a window renderer loads leaks at exit from modules the leak checker
      // cannot name, so sanitizer builds take the backend's off-screen canvas.
#if defined(__SANITIZE_ADDRESS__)
      o.offscreen = true;
#endif
      auto backend = engine::SdlBackend::create(o);
      if (!backend) throw std::runtime_error("GameDriver: no SDL backend");
      sdl_ = backend.get();
      window_ = std::make_unique<engine::Application>(std::move(backend));
      app::wire_window(*window_, *sdl_);
      // The window's player answered the consent question at an earlier start (its tests remove the answer).
      platform::ConsentLibraryStandIn::Remember("1");
    }
    RegisterGameScenes();
  }

  ~GameDriver() {
    // While the engine still stands: resetting the game may make objects the teardown clears.
    GameTest::ResetGame();
    if (headless_) {
      headless_->shutdown();
      headless_.reset();
    }
    if (window_) {
      window_->shutdown();
      window_.reset();
      engine::Application::reset_engine(true);
    }
    engine::Display::reset();
    engine::EventSystem::instance().reset();
    engine::Platform::reset();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
  }

  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  Mode mode() const { return options_.mode; }
  engine::Application& App() { return headless_ ? headless_->app() : *window_; }
  // Window mode: the backend (null headless).
  engine::SdlBackend* Backend() { return sdl_; }
  // The platform's answers (system facts, whether an address opens) and the addresses the game opened.
  engine::HeadlessPlatformBackend& Machine() { return *machine_; }
  const std::vector<std::string>& OpenedUrls() const { return machine_->opened_urls(); }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }

  // Boots the first scene and plays until the main scene is active and has run a frame, and the ads of the start
  // have loaded (a second at most), as a player who starts playing finds them.
  bool StartGame(int maxFrames = 1200) {
    App().boot(FirstSceneName());
    bool reached =
        RunUntil([] { return engine::SceneManager::active_scene_name() == GameSceneNames::Main; }, maxFrames);
    if (reached) Step();
    if (reached) RunUntil(AdsLoaded, 90);
    return reached;
  }
  static bool AdsLoaded() {
    const QorvexaPlugin* plugin = QorvexaPlugin::Instance();
    return !plugin || (plugin->IsRewardedVideoLoaded() && plugin->IsInterstitialLoaded());
  }

  // One frame of `dt` game seconds; nothing once the game is quitting.
  void Step(float dt = kFrame) {
    if (Quitting()) return;
    if (headless_) {
      headless_->step(dt);
    } else {
      clock_ += dt;
      window_->frame();
    }
  }
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }
  // Frames until pred() holds (checked before each frame) or maxFrames ran.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      if (Quitting()) return false;
      Step();
    }
    return pred();
  }
  bool Quitting() { return headless_ ? headless_->quitting() : (window_->quitting() || sdl_->quit_requested()); }
  bool QuitRequested() const { return engine::Platform::quit_requested(); }

  // Plays an input script from this frame on; its times are game seconds since the start,
  // its points in the 540 x 960 reference screen, as on the command line.
  void PlayScript(const std::string& text) {
    engine::InputScriptPlayer(engine::InputScript::parse(text)).attach(App());
  }

  // --- Controls ------------------------------------------------------------------------

  // The first active object in scene order whose path is `path` or ends with "/" + path.
  engine::GameObject* Find(const std::string& path) const {
    for (engine::GameObject* root : engine::World::instance().roots())
      if (engine::GameObject* hit = FindUnder(*root, path)) return hit;
    return nullptr;
  }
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
  engine::GameObject* InPopup(const PopupType& type, const std::string& path) const {
    BasePopup* popup = Popup(type);
    return popup ? FindUnder(*popup->game_object(), path) : nullptr;
  }

  // Where a control is on screen, freshly laid out: pixels from the bottom-left.
  static engine::Rect ScreenRect(engine::GameObject& control) {
    engine::RectTransform::force_update_canvases();
    auto* rect = control.get_component<engine::RectTransform>();
    if (!rect) throw std::logic_error("GameDriver: '" + control.name() + "' has no rect");
    return rect->screen_rect();
  }
  static engine::Vector2 CentreOf(engine::GameObject& control) {
    engine::Rect r = ScreenRect(control);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // The front-most object a click at `screen` would reach first (null: nothing there).
  engine::GameObject* HitAt(engine::Vector2 screen) const {
    auto hits = engine::EventSystem::instance().raycast_all(screen);
    return hits.empty() ? nullptr : hits.front().object.get();
  }

  static engine::Vector2 ScreenSize() { return engine::Display::screen_size(); }
  // A point of the 540 x 960 reference screen on the current screen.
  static engine::Vector2 ToScreen(engine::Vector2 reference) {
    return engine::InputScript::to_screen(reference, ScreenSize());
  }

  // --- Input, through the platform's path --------------------------------------------------

  void PointerDown(engine::Vector2 screen) { Send(Pointer(engine::InputEventType::PointerDown, screen)); }
  void PointerUp(engine::Vector2 screen) { Send(Pointer(engine::InputEventType::PointerUp, screen)); }
  // Press, a frame, release, a frame: a quick mouse click at a screen point.
  void ClickAt(engine::Vector2 screen) {
    PointerDown(screen);
    Step();
    PointerUp(screen);
    Step();
  }
  // Clicks the centre of the control's rect; false (and no click) when there is no control.
  bool Click(engine::GameObject* control) {
    if (!control) return false;
    ClickAt(CentreOf(*control));
    return true;
  }
  // The mouse goes to a screen point and its wheel turns `steps` there (positive: away from the player), for a
  // frame.
  void Wheel(engine::Vector2 screen, float steps) {
    Send(Pointer(engine::InputEventType::PointerMove, screen));
    engine::InputEvent e;
    e.type = engine::InputEventType::Wheel;
    e.pointer_id = engine::InputEvent::kMousePointer;
    e.position = screen;
    e.wheel = {0, steps};
    Send(e);
    Step();
  }
  // Press, a frame, release, then frames until a fixed step has read it.
  void PressKey(engine::KeyCode key) {
    engine::InputEvent e;
    e.type = engine::InputEventType::KeyDown;
    e.key = key;
    Send(e);
    Step();
    e.type = engine::InputEventType::KeyUp;
    Send(e);
    Frames(2);  // at 60 frames a second, no two frames in a row lack a 50 Hz fixed step
  }

  // --- Frames ----------------------------------------------------------------------------

  // Plays one more frame, drawn, and answers its pixels (top row first).
  engine::Image Screenshot() {
    drawNext_ = true;
    Step();
    drawNext_ = false;
    return headless_ ? drawer_->read_pixels() : sdl_->renderer().read_pixels();
  }

 private:
  static int& count() {
    static int n = 0;
    return n;
  }

  static engine::InputEvent Pointer(engine::InputEventType type, engine::Vector2 at) {
    engine::InputEvent e;
    e.type = type;
    e.pointer_id = engine::InputEvent::kMousePointer;
    e.button = 0;
    e.position = at;
    return e;
  }

  void Send(const engine::InputEvent& e) {
    if (sdl_)
      sdl_->push_input(e);
    else
      engine::EventSystem::instance().queue(e);
  }

  static std::string PathOf(engine::GameObject& object) {
    std::string path = object.name();
    for (engine::Transform* t = object.transform().parent(); t; t = t->parent())
      path = t->game_object()->name() + "/" + path;
    return path;
  }

  static bool Matches(const std::string& path, const std::string& pattern) {
    if (path == pattern) return true;
    return path.size() > pattern.size() && path.ends_with(pattern) && path[path.size() - pattern.size() - 1] == '/';
  }

  static engine::GameObject* FindUnder(engine::GameObject& node, const std::string& pattern) {
    if (!node.active_in_hierarchy()) return nullptr;
    if (Matches(PathOf(node), pattern)) return &node;
    engine::Transform& t = node.transform();
    for (std::size_t i = 0; i < t.child_count(); ++i)
      if (engine::GameObject* hit = FindUnder(*t.child(i)->game_object(), pattern)) return hit;
    return nullptr;
  }

  Options options_;
  std::filesystem::path dataFolder_;
  app::DisplayReset displayReset_;
  std::unique_ptr<engine::HeadlessApp> headless_;
  std::unique_ptr<engine::SdlRenderer> drawer_;
  std::unique_ptr<engine::ScreenshotRenderer> onDemand_;
  std::unique_ptr<engine::Application> window_;
  engine::SdlBackend* sdl_ = nullptr;
  engine::HeadlessPlatformBackend* machine_ = nullptr;
  double clock_ = 0;
  bool drawNext_ = false;
};

}  // namespace gametest
