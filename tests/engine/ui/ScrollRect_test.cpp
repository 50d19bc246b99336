/*
 * Drives a ScrollRect by calling its pointer handlers and setters directly, then checks where the
 * content ends up, some of it at once and some after the app has run frames. Content y is the
 * measure throughout: 0 puts the top edges together and 800 (1000 of content less 200 of view)
 * puts the bottom edges together, while the normalised position runs the other way, from 1 at the
 * top to 0 at the bottom. Elastic return, inertia and the change event need frames to run after
 * the input, so the order of drag, release and step matters in those tests.
 */
#include "engine/ui/ScrollRect.h"

#include "UiTestSupport.h"

namespace uitest {
namespace {

// A 200 x 200 viewport at the screen centre over a 1000 tall content, top edges together.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    canvas = make_canvas();
    view = make_box("view", canvas, {}, {200, 200});
    scroll = view->game_object()->add_component<ScrollRect>();
    scroll->horizontal = false;
    // The anchors span the view's top edge and the pivot is the content's top middle, so anchored
    // y reads directly as the distance scrolled down.
    content = make_rect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll->content = Handle<RectTransform>(content);
  }

  // Leaves the drag open: without a later end_drag the scroll view still counts the finger as
  // down. The first event carries no delta; the move is given both as delta and as the new
  // position.
  void drag(Vector2 from, Vector2 to) {
    PointerEventData d;
    d.position = from;
    scroll->on_pointer_down(d);
    scroll->on_begin_drag(d);
    d.delta = to - from;
    d.position = to;
    scroll->on_drag(d);
  }
  void end_drag() {
    PointerEventData d;
    scroll->on_end_drag(d);
  }
  float y() const { return content->anchored_position().y; }

  Canvas* canvas;
  RectTransform* view;
  ScrollRect* scroll;
  RectTransform* content;
};

const Vector2 kCentre{270, 480};

TEST_F(ScrollRectTest, NormalisedPositionAndContentPositionAgree) {
  EXPECT_FLOAT_EQ(scroll->vertical_normalized_position(), 1);
  struct Case {
    float normalised, content_y;
  };
  // y = (1 - normalised) * 800, so 0.25 gives 600. Reading the value back checks the inverse, as
  // does y = 200 below: 1 - 200 / 800 = 0.75.
  const Case cases[] = {{0, 800}, {0.5f, 400}, {0.25f, 600}, {1, 0}};
  for (const auto& c : cases) {
    scroll->set_vertical_normalized_position(c.normalised);
    EXPECT_NEAR(y(), c.content_y, 1e-3f) << c.normalised;
    EXPECT_NEAR(scroll->vertical_normalized_position(), c.normalised, 1e-5f);
  }
  content->set_anchored_position({0, 200});
  EXPECT_NEAR(scroll->normalized_position().y, 0.75f, 1e-5f);

  // Content no taller than the view: nothing to scroll, it stays put.
  content->set_size_delta({0, 150});
  content->set_anchored_position({0, 0});
  // The plain formula would give (1 - 0) * (150 - 200) = -50 here and push the content down, so a
  // negative range has to count as no range.
  scroll->set_vertical_normalized_position(0);
  EXPECT_EQ(y(), 0);
}

TEST_F(ScrollRectTest, DragPastTheEdgeByMovementType) {
  for (auto type :
       {ScrollRect::MovementType::Clamped, ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Unrestricted}) {
    content->set_anchored_position({0, 0});
    // Clears any speed left by the previous movement type, which would otherwise leak into this
    // round.
    scroll->stop_movement();
    scroll->movement_type = type;
    drag(kCentre, kCentre - Vector2{0, 100});  // pulls the content down past its top
    float pulled = y();
    end_drag();
    // Time for the elastic pull to settle. For the other two types it checks that the position
    // stays exactly where the drag left it, with no glide after release.
    app.run_seconds(2);
    switch (type) {
      case ScrollRect::MovementType::Clamped:
        EXPECT_EQ(pulled, 0);
        EXPECT_EQ(y(), 0);
        break;
      case ScrollRect::MovementType::Elastic:
        EXPECT_LT(pulled, -10);
        EXPECT_GT(pulled, -100);  // rubber band: less than the finger moved
        EXPECT_NEAR(y(), 0, 0.5f);
        break;
      case ScrollRect::MovementType::Unrestricted:
        EXPECT_EQ(pulled, -100);
        EXPECT_EQ(y(), -100);
        break;
    }
  }
  // Inside the range all three follow the finger exactly.
  scroll->movement_type = ScrollRect::MovementType::Clamped;
  content->set_anchored_position({0, 0});
  drag(kCentre, kCentre + Vector2{30, 120});
  EXPECT_EQ(content->anchored_position(), (Vector2{0, 120}));  // horizontal is off
}

TEST_F(ScrollRectTest, ElasticReturnTakesSeveralFrames) {
  // The fixture leaves movement_type alone, so this also relies on elastic being the default.
  // Pulling down makes y negative, and returning means y grows towards 0.
  drag(kCentre, kCentre - Vector2{0, 200});
  end_drag();
  float start = y();
  app.step();
  float after_one = y();
  EXPECT_GT(after_one, start);
  // Still clearly off the edge after one frame, which rules out a snap back to 0.
  EXPECT_LT(after_one, -0.5f);
  app.run_frames(5);
  EXPECT_GT(y(), after_one);
}

TEST_F(ScrollRectTest, InertiaSlowsDownAndStopsAtTheClampedEnd) {
  scroll->movement_type = ScrollRect::MovementType::Clamped;
  app.step();
  scroll->set_velocity({0, 600});
  app.step();
  EXPECT_GT(y(), 5);
  EXPECT_LT(scroll->velocity().y, 600);
  EXPECT_GT(scroll->velocity().y, 0);
  // Long enough for the glide to end, either by slowing down or by reaching 800. The speed must
  // then be exactly 0, not a small remainder.
  app.run_seconds(10);
  EXPECT_LE(y(), 800);
  EXPECT_EQ(scroll->velocity().y, 0);

  scroll->inertia = false;
  // Mid-range, so an unchanged y comes from inertia being off and not from the clamp at an end.
  content->set_anchored_position({0, 100});
  scroll->set_velocity({0, 600});
  app.step();
  EXPECT_EQ(y(), 100);
}

TEST_F(ScrollRectTest, DraggingSwitchedOffIgnoresDragsButNotCode) {
  scroll->dragging_enabled = false;
  drag(kCentre, kCentre + Vector2{0, 100});
  EXPECT_EQ(y(), 0);
  EXPECT_FALSE(scroll->is_dragging());
  scroll->set_vertical_normalized_position(0);
  EXPECT_NEAR(y(), 800, 1e-3f);

  // Switched off mid-drag: the drag stops there.
  scroll->dragging_enabled = true;
  // Back to the top (y = 0), so the 50 of the next drag is also the expected final y.
  scroll->set_vertical_normalized_position(1);
  drag(kCentre, kCentre + Vector2{0, 50});
  scroll->dragging_enabled = false;
  PointerEventData d;
  d.position = kCentre + Vector2{0, 150};
  // The drag was open when the switch went off. Following this event to 150 above the start would
  // give y = 150 instead of 50.
  scroll->on_drag(d);
  EXPECT_NEAR(y(), 50, 1e-3f);
}

TEST_F(ScrollRectTest, ValueChangedOncePerFrameThatMoved) {
  scroll->movement_type = ScrollRect::MovementType::Unrestricted;
  // Lets a first frame pass before listening, so that a change from the setup is not counted as
  // one of the test's.
  app.step();
  std::vector<Vector2> seen;
  scroll->on_value_changed.add([&](Vector2 p) { seen.push_back(p); });
  app.step();
  EXPECT_TRUE(seen.empty());
  drag(kCentre, kCentre + Vector2{0, 400});
  end_drag();
  // Drops any speed from the drag; a glide would move the content in the next frames and raise
  // further events.
  scroll->stop_movement();
  app.step();
  ASSERT_EQ(seen.size(), 1u);
  // 400 of the 800 range: 1 - 400 / 800 = 0.5.
  EXPECT_NEAR(seen[0].y, 0.5f, 1e-5f);
  app.step();
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ScrollRectTest, VisibleCellChecksAgainstTheViewport) {
  auto* first = make_rect("row0", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
  auto* far = make_rect("row5", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -500}, {0, 100});
  // Depths below the content's top: row0 covers 0 to 100, row5 500 to 600 and row2 150 to 250. The
  // view shows 0 to 200, so row2 is half in: visible, but not when the second argument asks for
  // the whole cell.
  auto* edge = make_rect("row2", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {0, 100});
  EXPECT_TRUE(scroll->is_visible(*first));
  EXPECT_TRUE(scroll->is_visible(*first, true));
  EXPECT_FALSE(scroll->is_visible(*far));
  EXPECT_TRUE(scroll->is_visible(*edge));
  EXPECT_FALSE(scroll->is_visible(*edge, true));

  // Scrolls to y = 400, so the view shows depths 400 to 600. Row5 fits with its lower edge right
  // on the border, which still counts as wholly visible.
  scroll->set_vertical_normalized_position(0.5f);
  EXPECT_FALSE(scroll->is_visible(*first));
  EXPECT_TRUE(scroll->is_visible(*far, true));
}

}  // namespace
}  // namespace uitest
