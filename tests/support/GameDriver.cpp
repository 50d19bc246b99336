/*
 * Runs the whole game inside a test, either headless or through an SDL window backend, and plays
 * it with synthetic input. The constructor replaces the random seed, preferences, platform and
 * data folder before it builds the app, and the destructor takes them down again. Step is the one
 * place where time moves: it advances the driver's clock and runs one frame, and the waiting,
 * clicking and screenshot helpers are built on it. Lookups walk the active objects by path, so a
 * test can find a control and click its centre.
 */
#include "support/GameDriver.h"

#include <thread>

namespace gametest {

GameDriver::GameDriver(Options options) : options_(options) {
  GameTest::ResetGame();
  // The same seed gives the same random draws, so a run can be repeated.
  engine::Random::instance().seed(options_.seed);
  engine::Config::instance().set_builtin(FirstMinutesSetting, options_.firstMinutes ? "on" : "off");
  // Preferences live in memory, so a run neither reads nor leaves settings on the machine.
  engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
  // In both modes the machine is the headless one: addresses the game opens are recorded, never handed to the
  // desktop's browser or mail client.
  auto machine = std::make_unique<engine::HeadlessPlatformBackend>();
  // Platform takes ownership in the next line; this pointer is only for looking at what was
  // recorded.
  machine_ = machine.get();
  engine::Platform::set_backend(std::move(machine));
  // The process id separates test programs running side by side, the counter separates drivers
  // within one program.
  dataFolder_ = std::filesystem::temp_directory_path() /
                ("glimmora-driver-" + std::to_string(::getpid()) + "-" + std::to_string(++count()));
  // Process ids come round again: a folder a killed run left under this name must not leak into this one.
  std::error_code stale;
  // The error_code form does not throw, and a folder that is not there is no error.
  std::filesystem::remove_all(dataFolder_, stale);
  engine::Platform::set_data_folder(dataFolder_);
  // SDL picks its drivers from these variables when it starts, so they have to be set before a
  // renderer or sound device is created.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bool sound = !options_.soundFile.empty();
  // Only a headless Step paces the sound output to the clock.
  if (sound && options_.mode != Mode::Headless) throw std::logic_error("GameDriver: a sound file is for headless runs");
  if (sound) {
    // As fast as the frames go, and only as far: the file holds what the driven frames played.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", options_.soundFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
  }
  engine::SdlRendererOptions drawing;
  drawing.assets_root = engine::Resources::root().string();
  if (options_.mode == Mode::Headless) {
    headless_ = std::make_unique<engine::HeadlessApp>();
    engine::Vector2 size = engine::Display::screen_size();
    drawer_ = engine::SdlRenderer::create_offscreen(int(size.x), int(size.y), drawing);
    if (!drawer_) throw std::runtime_error("GameDriver: no SDL off-screen renderer");
    // Frames are drawn only while drawNext_ is set, which Screenshot does for a single step; the
    // other frames skip the cost of drawing.
    onDemand_ = std::make_unique<engine::ScreenshotRenderer>(*drawer_, [this] { return drawNext_; });
    app::wire_headless(headless_->app(), onDemand_.get());
    if (sound) {
      // In the null device's place, moved by the same clock.
      headlessSound_ = engine::SdlAudioDevice::create(engine::Resources::root().string(), true);
      if (!headlessSound_) throw std::runtime_error("GameDriver: no SDL sound device");
      sound_ = headlessSound_.get();
      engine::AudioSystem::set_device(sound_);
    }
  } else {
    engine::SdlBackendOptions o;
    o.window.width = options_.width;
    o.window.height = options_.height;
    o.window.resizable = false;
    o.offscreen_width = options_.width;
    o.offscreen_height = options_.height;
    o.renderer = drawing;
    o.audio = false;
    // The window app takes its time from the clock that Step advances, so game time follows the
    // frames stepped and not the wall clock.
    o.clock = [this] { return clock_; };
    // The GL driver a window renderer loads leaks at exit from modules the leak checker
    // cannot name, so sanitizer builds take the backend's off-screen canvas.
#if defined(__SANITIZE_ADDRESS__)
    o.offscreen = true;
#endif
    auto backend = engine::SdlBackend::create(o);
    if (!backend) throw std::runtime_error("GameDriver: no SDL backend");
    // Kept before the backend moves into the application, which owns it from then on; the pointer
    // is good only as long as window_ is.
    sdl_ = backend.get();
    window_ = std::make_unique<engine::Application>(std::move(backend));
    app::wire_window(*window_, *sdl_);
    // The window's player answered the consent question at an earlier start (its tests remove the answer).
    platform::ConsentLibraryStandIn::Remember("1");
  }
  RegisterGameScenes();
}

GameDriver::~GameDriver() {
  // While the engine still stands: resetting the game may make objects the teardown clears.
  GameTest::ResetGame();
  if (headless_) {
    headless_->shutdown();
    headless_.reset();
    if (headlessSound_) {
      // The audio system was given a bare pointer to this device, so it has to let go before the
      // device is destroyed.
      engine::AudioSystem::reset();
      headlessSound_.reset();
      sound_ = nullptr;
      // The next driver's SDL opens no file.
      setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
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
  // Errors are ignored through the error_code form, as an exception must not leave a destructor.
  std::filesystem::remove_all(dataFolder_, ec);
}

// Answers only whether the main scene was reached within maxFrames. The wait for the ads
// afterwards is limited to 90 frames, and its outcome is not reported.
bool GameDriver::StartGame(int maxFrames) {
  App().boot(FirstSceneName());
  bool reached = RunUntil([] { return engine::SceneManager::active_scene_name() == GameSceneNames::Main; }, maxFrames);
  if (reached) Step();
  if (reached) RunUntil(AdsLoaded, 90);
  return reached;
}

bool GameDriver::AdsLoaded() {
  const QorvexaPlugin* plugin = QorvexaPlugin::Instance();
  // Without the plugin there is nothing to wait for, so that counts as loaded.
  return !plugin || (plugin->IsRewardedVideoLoaded() && plugin->IsInterstitialLoaded());
}

void GameDriver::Step(float dt) {
  if (Quitting()) return;
  // Has to move before the frame runs: the window app gets no dt and sees the time only through
  // this clock.
  clock_ += dt;
  if (headless_) {
    headless_->step(dt);
    if (sound_) sound_->pace_output_to(clock_);
  } else {
    window_->frame();
  }
}

void GameDriver::Frames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

// Rounds up to whole frames. The small subtraction absorbs floating-point noise: at 60 frames a
// second, half a second that comes out as 30.0000000001 still gives 30 frames, not 31.
void GameDriver::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

// The condition is tested before each step and once more after the last, so maxFrames 0 is a plain
// test and a change made by the final frame still counts.
bool GameDriver::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    if (Quitting()) return false;
    Step();
  }
  return pred();
}

// Limited by real time instead of frames, for work done on another thread, whose speed does not
// depend on the stepped clock.
bool GameDriver::WaitFor(const std::function<bool()>& pred, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!pred()) {
    if (Quitting() || std::chrono::steady_clock::now() > end) return pred();
    Step();
    // Leaves the other thread the core it may be waiting for.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool GameDriver::Quitting() {
  return headless_ ? headless_->quitting() : (window_->quitting() || sdl_->quit_requested());
}

bool GameDriver::QuitRequested() const { return engine::Platform::quit_requested(); }

// Only attaches the script; the caller has to step frames for it to play.
void GameDriver::PlayScript(const std::string& text) {
  engine::InputScriptPlayer(engine::InputScript::parse(text)).attach(App());
}

// Searches the roots in order and answers the first match; a path that occurs twice gives the
// earlier object.
engine::GameObject* GameDriver::Find(const std::string& path) const {
  for (engine::GameObject* root : engine::World::instance().roots())
    if (engine::GameObject* hit = FindUnder(*root, path)) return hit;
  return nullptr;
}

engine::GameObject* GameDriver::InPopup(const PopupType& type, const std::string& path) const {
  BasePopup* popup = Popup(type);
  return popup ? FindUnder(*popup->game_object(), path) : nullptr;
}

engine::Rect GameDriver::ScreenRect(engine::GameObject& control) {
  // Brings the layout up to date first, so that the rectangle is right even for a control changed
  // since the last frame.
  engine::RectTransform::force_update_canvases();
  auto* rect = control.get_component<engine::RectTransform>();
  if (!rect) throw std::logic_error("GameDriver: '" + control.name() + "' has no rect");
  return rect->screen_rect();
}

engine::Vector2 GameDriver::CentreOf(engine::GameObject& control) {
  engine::Rect r = ScreenRect(control);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

engine::GameObject* GameDriver::HitAt(engine::Vector2 screen) const {
  auto hits = engine::EventSystem::instance().raycast_all(screen);
  return hits.empty() ? nullptr : hits.front().object.get();
}

engine::Vector2 GameDriver::ScreenSize() { return engine::Display::screen_size(); }

engine::Vector2 GameDriver::ToScreen(engine::Vector2 reference) {
  return engine::InputScript::to_screen(reference, ScreenSize());
}

void GameDriver::PointerDown(engine::Vector2 screen) { Send(Pointer(engine::InputEventType::PointerDown, screen)); }

void GameDriver::PointerUp(engine::Vector2 screen) { Send(Pointer(engine::InputEventType::PointerUp, screen)); }

void GameDriver::ClickAt(engine::Vector2 screen) {
  PointerDown(screen);
  // A frame between press and release, so that the game sees them one after the other as with a
  // real click.
  Step();
  PointerUp(screen);
  Step();
}

bool GameDriver::Click(engine::GameObject* control) {
  // Takes null, so the result of Find or InPopup can be passed straight in; false then means there
  // was nothing to click.
  if (!control) return false;
  ClickAt(CentreOf(*control));
  return true;
}

void GameDriver::Wheel(engine::Vector2 screen, float steps) {
  // Brings the pointer to the spot before the wheel turns there.
  Send(Pointer(engine::InputEventType::PointerMove, screen));
  engine::InputEvent e;
  e.type = engine::InputEventType::Wheel;
  e.pointer_id = engine::InputEvent::kMousePointer;
  e.position = screen;
  e.wheel = {0, steps};
  Send(e);
  Step();
}

void GameDriver::PressKey(engine::KeyCode key) {
  engine::InputEvent e;
  e.type = engine::InputEventType::KeyDown;
  e.key = key;
  Send(e);
  Step();
  e.type = engine::InputEventType::KeyUp;
  Send(e);
  Frames(2);  // at 60 frames a second, no two frames in a row lack a 50 Hz fixed step
}

engine::Image GameDriver::Screenshot() {
  // Taking a picture costs a frame: the game moves on by one step, and the pixels read are those
  // of that step.
  drawNext_ = true;
  Step();
  drawNext_ = false;
  return headless_ ? drawer_->read_pixels() : sdl_->renderer().read_pixels();
}

int& GameDriver::count() {
  static int n = 0;
  return n;
}

engine::InputEvent GameDriver::Pointer(engine::InputEventType type, engine::Vector2 at) {
  engine::InputEvent e;
  e.type = type;
  e.pointer_id = engine::InputEvent::kMousePointer;
  e.button = 0;
  e.position = at;
  return e;
}

void GameDriver::Send(const engine::InputEvent& e) {
  // In window mode the event enters through the SDL backend, as real input would; headless it goes
  // straight into the event queue.
  if (sdl_)
    sdl_->push_input(e);
  else
    engine::EventSystem::instance().queue(e);
}

std::string GameDriver::PathOf(engine::GameObject& object) {
  std::string path = object.name();
  for (engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->game_object()->name() + "/" + path;
  return path;
}

// Matches whole path parts from the end: "Popup/Ok" fits "Canvas/Popup/Ok", but "Ok" does not fit
// "Popup/NotOk", because the character before the match has to be a slash. Equal lengths are
// settled by the first test, so the index cannot go below zero.
bool GameDriver::Matches(const std::string& path, const std::string& pattern) {
  if (path == pattern) return true;
  return path.size() > pattern.size() && path.ends_with(pattern) && path[path.size() - pattern.size() - 1] == '/';
}

// Searches depth first, the node before its children. An inactive node hides everything below it,
// so a closed panel's controls are not found.
engine::GameObject* GameDriver::FindUnder(engine::GameObject& node, const std::string& pattern) {
  if (!node.active_in_hierarchy()) return nullptr;
  if (Matches(PathOf(node), pattern)) return &node;
  engine::Transform& t = node.transform();
  for (std::size_t i = 0; i < t.child_count(); ++i)
    if (engine::GameObject* hit = FindUnder(*t.child(i)->game_object(), pattern)) return hit;
  return nullptr;
}

}  // namespace gametest
