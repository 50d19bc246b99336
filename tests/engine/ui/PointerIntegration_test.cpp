/*
 * Drives buttons and a scroll view through the whole input path: an event is queued, a frame
 * dispatches it, the raycast picks a target and the component reacts. Every event gets a frame of
 * its own, so press, moves and release arrive in order. The event system is a shared singleton, so
 * the fixture resets it before installing it in the app and again on teardown, which keeps state
 * from leaking between tests.
 */
#include "UiTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// Taps and drags fed to the event system like a backend does, then dispatched by the frame.
class PointerIntegrationTest : public UiTest {
 protected:
  PointerIntegrationTest() {
    EventSystem::instance().reset();
    EventSystem::instance().install(app.app());
  }
  ~PointerIntegrationTest() override { EventSystem::instance().reset(); }

  void pointer(InputEventType type, Vector2 p) {
    InputEvent e;
    e.type = type;
    e.position = p;
    EventSystem::instance().queue(e);
    app.step();
  }
};

TEST_F(PointerIntegrationTest, TapClicksTheFrontButtonOnly) {
  Canvas* canvas = make_canvas();
  auto* back = make_image("back", canvas, {}, {200, 200}, 0.1f)->game_object()->add_component<Button>();
  auto* front = make_image("front", canvas, {}, {100, 100}, 0.2f)->game_object()->add_component<Button>();
  int back_clicks = 0, front_clicks = 0;
  back->on_click.add([&] { ++back_clicks; });
  front->on_click.add([&] { ++front_clicks; });

  pointer(InputEventType::PointerDown, {270, 480});
  EXPECT_EQ(EventSystem::instance().current_pressed().get(), front->game_object());
  pointer(InputEventType::PointerUp, {270, 480});
  // x 350 is outside the front image (220..320) but inside the back one (170..370), so this tap
  // goes to the back.
  pointer(InputEventType::PointerDown, {270 + 80, 480});
  pointer(InputEventType::PointerUp, {270 + 80, 480});
  EXPECT_EQ(front_clicks, 1);
  EXPECT_EQ(back_clicks, 1);

  // Without the canvas's raycaster the same tap no longer reaches the front button.
  canvas->game_object()->get_component<GraphicRaycaster>()->set_enabled(false);
  pointer(InputEventType::PointerDown, {270, 480});
  pointer(InputEventType::PointerUp, {270, 480});
  EXPECT_EQ(front_clicks, 1);
}

TEST_F(PointerIntegrationTest, DragOnACellScrollsTheViewBehindIt) {
  Canvas* canvas = make_canvas();
  auto* view = make_box("view", canvas, {}, {200, 200});
  view->game_object()->add_component<Image>();
  auto* scroll = view->game_object()->add_component<ScrollRect>();
  scroll->horizontal = false;
  // Clamping does not cut the drag short: content of 1000 in a view of 200 leaves 800 to scroll.
  scroll->movement_type = ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  auto* content = make_rect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1000});
  scroll->content = Handle<RectTransform>(content);
  make_image("cell", content, {0, -100}, {200, 100}, 0.3f);  // has no drag handler: the view takes it

  pointer(InputEventType::PointerDown, {270, 420});
  for (int i = 1; i <= 5; ++i) pointer(InputEventType::PointerMove, {270, 420.f + i * 30});
  // Released where the last move ended, so the release adds no distance.
  pointer(InputEventType::PointerUp, {270, 570});
  // The drag starts where it passed the threshold (the first move): 4 moves of 30 follow.
  EXPECT_NEAR(content->anchored_position().y, 120, 1e-3f);
}

}  // namespace
}  // namespace uitest
