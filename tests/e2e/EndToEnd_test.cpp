#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestScene.h"
#include "app/FrameWiring.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlImageCodec.h"
#include "support/TempFolder.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Vector2;

void use_headless_drivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::string describe(Color c) {
  std::ostringstream s;
  s << c.r << "," << c.g << "," << c.b << "," << c.a;
  return s.str();
}

// What a frame draws, item by item, without the text boxes: those depend on the font
// measurer, which differs between the null one and the real fonts.
std::vector<std::string> signature(const DrawList& list) {
  std::vector<std::string> out;
  for (const auto& item : list.items()) {
    std::ostringstream s;
    if (auto* r = std::get_if<engine::RectItem>(&item)) {
      s << "rect " << r->rect.x << " " << r->rect.y << " " << r->rect.width << " " << r->rect.height << " "
        << describe(r->color);
    } else if (auto* c = std::get_if<engine::CircleItem>(&item)) {
      s << "circle " << c->center.x << " " << c->center.y << " " << c->radius << " " << describe(c->color);
    } else if (auto* q = std::get_if<engine::QuadItem>(&item)) {
      s << "quad " << q->center.x << " " << q->center.y << " " << q->size.x << " " << q->size.y << " "
        << describe(q->color);
    } else if (auto* t = std::get_if<engine::TextItem>(&item)) {
      s << "text '" << t->text << "' " << t->font_size << " " << describe(t->color);
    } else {
      s << "clip";
    }
    out.push_back(s.str());
  }
  return out;
}

// One frame of the scene in each backend; the frames stay readable afterwards.
struct HeadlessFrame {
  DrawList list;
  Color clear;
};

HeadlessFrame headless_frame() {
  app::DisplayReset reset;
  engine::HeadlessApp app;
  engine::NullRenderer renderer;
  app::wire_headless(app.app(), &renderer);
  e2e::register_scene();
  app.boot(e2e::kSceneName);
  app.step();
  return {renderer.last_frame(), renderer.last_clear_color()};
}

// Passes a window's frames on to its renderer and keeps the items of the last one.
class RecordingRenderer : public engine::IRenderer {
 public:
  explicit RecordingRenderer(engine::IRenderer& target) : target_(target) {}
  void begin_frame(int w, int h, Color clear) override {
    current_.clear();
    target_.begin_frame(w, h, clear);
  }
  void submit(const DrawList& list) override {
    for (const auto& item : list.items()) current_.add(item);
    target_.submit(list);
  }
  void end_frame() override {
    target_.end_frame();
    last_ = current_;
  }
  engine::Image read_pixels() override { return target_.read_pixels(); }
  Vector2 screen_size() const override { return target_.screen_size(); }
  const engine::IFontMetrics& font_metrics() const override { return target_.font_metrics(); }
  const DrawList& last_frame() const { return last_; }

 private:
  engine::IRenderer& target_;
  DrawList current_, last_;
};

struct WindowFrame {
  DrawList list;
  engine::Image pixels;
  Vector2 display_size;
  bool had_window = false;
};

WindowFrame window_frame() {
  use_headless_drivers();
  app::DisplayReset reset;
  engine::SdlBackendOptions options;
  options.window.width = 540;
  options.window.height = 960;
  options.window.resizable = false;
  options.audio = false;
  // The GL driver a window renderer loads leaks at exit from modules the leak checker
  // cannot name, so sanitizer builds take the backend's off-screen canvas.
#if defined(__SANITIZE_ADDRESS__)
  options.offscreen = true;
#endif
  auto backend = engine::SdlBackend::create(options);
  if (!backend) return {};
  engine::SdlBackend* sdl = backend.get();
  WindowFrame out;
  {
    engine::Application app(std::move(backend));
    app::wire_window(app, *sdl);
    RecordingRenderer recorder(sdl->renderer());
    engine::Display::set_renderer(&recorder);
    e2e::register_scene();
    app.boot(e2e::kSceneName);
    app.frame();
    out.list = recorder.last_frame();
    out.pixels = sdl->renderer().read_pixels();
    out.display_size = engine::Display::screen_size();
    out.had_window = sdl->window() != nullptr;
  }
  engine::Application::reset_engine(true);
  return out;
}

TEST(EndToEnd, DrawOrderFollowsSortingAndIsTheSameHeadlessAndInTheWindow) {
  engine::Log::set_echo(false);
  HeadlessFrame headless = headless_frame();
  auto sig = signature(headless.list);
  // Back (-1), middle (0), label (1), front (5) by sorting order although made front
  // first, the piece (10), then the overlay canvas.
  const std::vector<std::string> expected = {
      "rect 78 576 384 288 0,0,1,1", "rect 174 624 192 192 1,0,0,1", "text 'WORLD' 57.6 1,1,1,1",
      "circle 318 720 72 0,1,0,1",   "circle 126 336 48 1,1,0,1",    "rect 150 60 240 100 1,0.5,0,1",
      "text 'PLAY' 48 0,0,0,1",
  };
  EXPECT_EQ(sig, expected);
  EXPECT_EQ(headless.clear, e2e::kBackground);

  WindowFrame window = window_frame();
  engine::Log::set_echo(true);
  ASSERT_FALSE(window.pixels.empty()) << "no SDL renderer at all";
  EXPECT_EQ(window.display_size, (Vector2{540, 960}));
  EXPECT_EQ(signature(window.list), sig) << (window.had_window ? "window" : "off-screen fallback");
}

// Screen points (from the bottom-left) and the colour each must show.
struct Probe {
  const char* what;
  int x, y;
  Color color;
};

void expect_scene_pixels(const engine::Image& shot, const char* source) {
  SCOPED_TRACE(source);
  ASSERT_EQ(shot.width(), 540);
  ASSERT_EQ(shot.height(), 960);
  const Probe probes[] = {
      {"background", 20, 20, e2e::kBackground}, {"back rect", 100, 720, e2e::kBack},
      {"middle rect", 200, 720, e2e::kMiddle},  {"front circle", 318, 720, e2e::kFront},
      {"piece", 126, 336, e2e::kPiece},         {"button", 160, 70, e2e::kButton},
  };
  for (const Probe& p : probes) {
    Color got = shot.get_color(p.x, 959 - p.y);
    EXPECT_NEAR(got.r, p.color.r, 0.02f) << p.what;
    EXPECT_NEAR(got.g, p.color.g, 0.02f) << p.what;
    EXPECT_NEAR(got.b, p.color.b, 0.02f) << p.what;
  }
  // Text shows as glyph pixels of its colour inside its line: white world text around
  // (270, 528), black button text around (270, 110).
  auto count = [&](int x0, int y0, int x1, int y1, auto match) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (match(shot.get_pixel(x, 959 - y))) ++n;
    return n;
  };
  int white = count(150, 490, 390, 566, [](engine::Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; });
  int black = count(160, 70, 380, 150, [](engine::Rgba8 p) { return p.r < 50 && p.g < 50 && p.b < 50; });
  EXPECT_GT(white, 200) << "world text";
  EXPECT_GT(black, 200) << "UI text";
  // And nothing of either outside the lines.
  EXPECT_EQ(count(150, 400, 390, 470, [](engine::Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; }), 0);
}

TEST(EndToEnd, ScreenshotsShowTheShapesAndTexts) {
  engine::Log::set_echo(false);
  HeadlessFrame headless = headless_frame();
  TempFolder folder("glimmora-e2e-headless");
  auto path = folder / "shot.png";
  use_headless_drivers();
  ASSERT_TRUE(app::write_png(path.string(), headless.list, {540, 960}, headless.clear));
  auto shot = engine::SdlImageCodec::load_png(path.string());
  ASSERT_TRUE(shot);
  expect_scene_pixels(*shot, "headless screenshot");

  WindowFrame window = window_frame();
  engine::Log::set_echo(true);
  ASSERT_FALSE(window.pixels.empty());
  expect_scene_pixels(window.pixels, "window frame");
}

TEST(EndToEnd, ScriptedTapPressesTheButtonAndScriptedDragMovesThePiece) {
  engine::Log::set_echo(false);
  app::DisplayReset reset;
  engine::HeadlessApp app;
  engine::NullRenderer renderer;
  app::wire_headless(app.app(), &renderer);
  e2e::register_scene();
  // A tap on the button, one on nothing, then the piece dragged 240 pixels right
  // (2.5 world units) and a tap on the piece, which is no click of the button.
  engine::InputScriptPlayer(engine::InputScript::parse("0.2 tap 270 110\n"
                                                       "0.4 tap 500 900\n"
                                                       "0.6 drag 126 336 366 336 0.25\n"
                                                       "1.2 tap 366 336\n"))
      .attach(app.app());
  app.boot(e2e::kSceneName);

  app.run_seconds(0.3);
  EXPECT_EQ(e2e::state().clicks, 1);
  app.run_seconds(0.6);
  auto* piece = e2e::state().piece.get();
  ASSERT_NE(piece, nullptr);
  auto* drag = piece->get_component<e2e::Draggable>();
  EXPECT_EQ(drag->begins, 1);
  EXPECT_EQ(drag->ends, 1);
  EXPECT_GT(drag->drags, 5) << "a move every frame of the drag";
  EXPECT_NEAR(piece->transform().position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(piece->transform().position().y, -1.5f, 1e-3f);
  app.run_seconds(0.5);
  EXPECT_EQ(e2e::state().clicks, 1);
  EXPECT_EQ(drag->begins, 1);
  // The frame drawn after the drag shows the piece where it was left.
  auto circles = renderer.last_frame().all_of<engine::CircleItem>();
  ASSERT_FALSE(circles.empty());
  EXPECT_NEAR(circles.back()->center.x, 366, 0.5f);
  EXPECT_NEAR(circles.back()->center.y, 336, 0.5f);
  engine::Log::set_echo(true);
}

// The built executable, found next to the tests folder; empty when it is not built.
std::filesystem::path executable() {
  auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "glimmora";
  return std::filesystem::exists(exe) ? exe : std::filesystem::path{};
}

// Runs it headless with these arguments and no SDL drivers chosen for it; its exit code.
int run_headless(const std::vector<std::string>& args) {
  std::string exe_path = executable().string();
  pid_t pid = fork();
  if (pid == 0) {
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("GLIMMORA_FIRST_MINUTES", "off", 1);  // a plain new board
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<const char*> argv{exe_path.c_str(), "--headless"};
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    execv(exe_path.c_str(), const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A headless screenshot must pick the off-screen driver itself.
TEST(EndToEnd, TheExecutableWritesAHeadlessScreenshot) {
  if (executable().empty()) GTEST_SKIP() << "not built";
  TempFolder folder("glimmora-e2e-exe");
  auto shot = folder / "shot.png";
  EXPECT_EQ(run_headless({"--run-for", "1", "--screenshot", shot.string()}), 0);
  auto image = engine::SdlImageCodec::load_png(shot.string());
  ASSERT_TRUE(image) << "no PNG at " << shot;
  EXPECT_EQ(image->width(), 540);
  EXPECT_EQ(image->height(), 960);
}

// The game itself, scripted: the back key shows the quit question on the headless shot,
// and a tap on Yes ends the run there, long before its length.
TEST(EndToEnd, TheExecutablesHeadlessShotShowsTheQuitQuestionAndATapOnYesQuits) {
  if (executable().empty()) GTEST_SKIP() << "not built";
  auto folder = std::filesystem::temp_directory_path() / ("glimmora-e2e-quit-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto write = [&](const char* name, const char* text) {
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  };
  std::string ask = write("ask.txt", "1.0 key escape\n");
  std::string yes = write("yes.txt", "1.0 key escape\n2.0 tap 180 410\n");
  std::string shot = (folder / "shot.png").string();

  ASSERT_EQ(run_headless({"--run-for", "2", "--input", ask, "--screenshot", shot}), 0);
  auto asked = engine::SdlImageCodec::load_png(shot);
  ASSERT_TRUE(asked);
  // The button's own colour left of its rimmed label.
  Color panel = asked->get_color(270, 480), button = asked->get_color(130, 959 - 410);
  EXPECT_GT(panel.b, 0.2f) << "the question's panel, not a black frame";
  EXPECT_GT(button.g, 0.6f) << "its green Yes button";
  EXPECT_GT(button.g, button.r + 0.2f) << "its green Yes button";

  // An hour's run that a tap ends at 2 s: the shot is the frame it quit in.
  std::filesystem::remove(shot);
  ASSERT_EQ(run_headless(
                {"--run-for", "3600", "--input", yes, "--screenshot", shot, "--data-dir", (folder / "data").string()}),
            0);
  auto quit = engine::SdlImageCodec::load_png(shot);
  ASSERT_TRUE(quit) << "the run that quit still wrote its shot";
  EXPECT_GT(quit->get_color(270, 480).b, 0.2f) << "the question was still up when it quit";
  std::filesystem::remove_all(folder);
}

}  // namespace
