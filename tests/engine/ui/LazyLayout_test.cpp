#include "UiTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/ui/Button.h"

namespace uitest {
namespace {

// The game's headless frames: drawn only now and then (a screenshot), so a frame not drawn lays out only when
// something reads a laid-out position. A panel with a button pinned to its top-right corner: the panel's size
// moves the button only through the layout pass.
class LazyLayoutTest : public UiTest {
 protected:
  LazyLayoutTest() {
    EventSystem::instance().reset();
    EventSystem::instance().install(app.app());
    RenderSystem::set_lazy_layout(true);
    app.app().set_render_hook([] { RenderSystem::render(); });
    canvas = make_canvas("Menu");
    panel = make_box("panel", canvas, {0, 0}, {200, 200});
    corner = make_rect("corner", panel, {1, 1}, {1, 1}, {1, 1}, {}, {60, 40});
    corner->game_object()->add_component<Image>();
    button = corner->game_object()->add_component<Button>();
    button->on_click.add([this] { ++clicks; });
    app.step();
    app.step();
  }
  ~LazyLayoutTest() override {
    RenderSystem::set_lazy_layout(false);
    Display::set_renderer(nullptr);
    EventSystem::instance().reset();
  }

  void pointer(InputEventType type, Vector2 p) {
    InputEvent e;
    e.type = type;
    e.position = p;
    EventSystem::instance().queue(e);
    app.step();
  }
  void tap(Vector2 p) {
    pointer(InputEventType::PointerDown, p);
    pointer(InputEventType::PointerUp, p);
  }

  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* corner = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

// A script that grows the panel in one update and reads where the layout put the button in the next, as game
// code reads a control's place a frame after changing it.
class GrowThenReadCorner : public Component {
 public:
  RectTransform* panel = nullptr;
  RectTransform* corner = nullptr;
  int frames = 0;
  Vector3 seen{};
  void update() override {
    if (++frames == 1) panel->set_size_delta({400, 300});
    if (frames == 2) seen = corner->transform()->position();
  }
};

TEST_F(LazyLayoutTest, AControlMovedByLayoutReadsItsNewPositionOnAFrameNothingDraws) {
  // The button's top-right corner sits on the panel's, in the middle of the 540 x 960 screen: 370, 580.
  EXPECT_NEAR(corner->transform()->position().x, 370, 0.01f);
  const std::uint64_t passes = canvas->layout_passes();
  app.run_frames(3);
  EXPECT_EQ(canvas->layout_passes(), passes) << "nothing read, nothing drawn, nothing laid out";

  // Changed on a frame nothing draws and read after it: the position is the new one.
  panel->set_size_delta({300, 400});
  app.step();
  EXPECT_EQ(canvas->layout_passes(), passes) << "the pass waits for a read";
  const Vector3 moved = corner->transform()->position();
  EXPECT_NEAR(moved.x, 270 + 150, 0.01f);
  EXPECT_NEAR(moved.y, 480 + 200, 0.01f);
  EXPECT_EQ(canvas->layout_passes(), passes + 1);
  EXPECT_NEAR(corner->transform()->local_position().x, 150, 0.01f);

  // Read by a script the frame after its change.
  auto* script = GameObject::create("script")->add_component<GrowThenReadCorner>();
  script->panel = panel;
  script->corner = corner;
  app.run_frames(2);
  EXPECT_NEAR(script->seen.x, 270 + 200, 0.01f);
  EXPECT_NEAR(script->seen.y, 480 + 150, 0.01f);

  // A frame drawn lays out whatever is due.
  Object::destroy_immediate(script->game_object());
  panel->set_size_delta({100, 100});
  NullRenderer renderer(540, 960);
  Display::set_renderer(&renderer);
  app.step();
  Display::set_renderer(nullptr);
  Vector3 w[4];
  corner->current_world_corners(w);
  EXPECT_NEAR(w[2].x, 270 + 50, 0.01f);
  EXPECT_NEAR(w[2].y, 480 + 50, 0.01f);
}

TEST_F(LazyLayoutTest, AClickLandsOnAControlLaidOutOnAFrameNothingDrew) {
  const Vector2 before{370 - 30, 580 - 20};  // the button's middle
  tap(before);
  EXPECT_EQ(clicks, 1);

  // The panel grows on a frame nothing draws: the button goes with its corner, 100 right and 50 up.
  panel->set_size_delta({400, 300});
  app.run_frames(2);
  const std::uint64_t passes = canvas->layout_passes();
  tap(before);
  EXPECT_EQ(clicks, 1) << "the old place is empty";
  EXPECT_EQ(canvas->layout_passes(), passes + 1) << "the tap laid the canvas out first";
  tap(before + Vector2{100, 50});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace uitest
