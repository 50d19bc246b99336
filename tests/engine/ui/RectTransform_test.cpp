/*
 * Checks how anchors, pivot, offsets and the canvas scale combine into a rect on the screen. Most
 * tests build a tree, read screen rectangles, change one input and read again, which shows that
 * the change reaches the rects below it. The scaler tests first check the factor alone, then its
 * effect on the canvas's own size and scale and on a box inside it. Expected values are in screen
 * pixels, while size deltas and anchored positions are in canvas units, so the two differ once the
 * factor is not 1.
 */
#include "engine/ui/RectTransform.h"

#include "UiTestSupport.h"

namespace uitest {
namespace {

class RectTransformTest : public UiTest {};

struct RectCase {
  const char* name;
  Vector2 anchor_min, anchor_max, pivot, position, size_delta;
  Rect expected;  // screen pixels, 540 x 960 canvas at scale 1
};

// The size is the parent's size times the anchor span, plus the size delta; the pivot point sits
// at the anchors plus the position. For "bottom-right" the pivot lands at (540 - 5, 5), and a
// pivot of 1 across the width of 100 puts the left edge at 435. For "top strip" the width is 540 +
// 0 and the height 0 + 80, hung from y 960.
TEST_F(RectTransformTest, CornersFollowAnchorsAndPivot) {
  const RectCase cases[] = {
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}},
      {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 520, 920}},
      {"stretch shifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {0, 0}, {5, -5, 540, 960}},
      {"top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {10, 900, 100, 50}},
      {"bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 50}, {435, 5, 100, 50}},
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {170, 430, 200, 100}},
      {"centre, corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 100}, {280, 500, 100, 100}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 880, 540, 80}},
      {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 270, 960}},
  };
  Canvas* canvas = make_canvas();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rt = make_rect(c.name, canvas, c.anchor_min, c.anchor_max, c.pivot, c.position, c.size_delta);
    expect_rect_near(screen_rect(*rt), c.expected);
    EXPECT_NEAR(rt->rect().width, c.expected.width, 0.01f);
    // The local rect is measured from the pivot, not from the parent: 200 wide with a pivot of 0.5
    // starts at -100.
    EXPECT_NEAR(rt->rect().x, -c.pivot.x * c.expected.width, 0.01f);
  }
}

TEST_F(RectTransformTest, NestedRectsUseTheParentRectAndTheScale) {
  Canvas* canvas = make_canvas();
  auto* panel = make_box("panel", canvas, {0, 0}, {200, 100});
  auto* left = make_rect("left", panel, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Pinned by its own top-right corner to that of the left half, (270, 530), so its origin is 10
  // less on both axes.
  auto* corner = make_rect("corner", left, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
  expect_rect_near(screen_rect(*left), {170, 430, 100, 100});
  expect_rect_near(screen_rect(*corner), {260, 520, 10, 10});

  // Half the reference size: everything shrinks about the screen centre.
  auto* scaler = canvas->game_object()->add_component<CanvasScaler>();
  // 540 / 1080 gives a factor of 0.5. The canvas is now 1080 units wide, yet a stretched child
  // still covers 540 pixels.
  scaler->reference_resolution = {1080, 1920};
  expect_rect_near(screen_rect(*panel), {220, 455, 100, 50});
  expect_rect_near(screen_rect(*corner), {265, 500, 5, 5});
  EXPECT_NEAR(canvas->canvas_size().x, 1080, 0.01f);
  EXPECT_NEAR(screen_rect(*make_rect("full", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {})).width, 540, 0.01f);

  // Changes to the parent reach the child on the next pass.
  panel->set_size_delta({400, 100});
  // The panel is 400 units, 200 pixels, wide and starts at 170; the left half takes 100 of them,
  // twice as many as before.
  expect_rect_near(screen_rect(*left), {170, 455, 100, 50});
}

TEST_F(RectTransformTest, ReparentingAndScreenSizeChangesAreSeenOnTheNextPass) {
  Canvas* canvas = make_canvas();
  auto* a = make_box("a", canvas, {-100, 0}, {100, 100});
  auto* b = make_box("b", canvas, {100, 0}, {100, 100});
  auto* child = make_rect("child", a, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  expect_rect_near(screen_rect(*child), {120, 430, 100, 100});
  // With false the child keeps its anchors and offsets rather than its place on the screen, so it
  // fills b as it filled a.
  child->transform()->set_parent(b->transform(), false);
  expect_rect_near(screen_rect(*child), {320, 430, 100, 100});

  Display::set_screen_size({1080, 1920});
  // There is no scaler, so the sizes stay and only the centre moves: b is centred at 540 + 100 =
  // 640, and its left edge is at 590.
  expect_rect_near(screen_rect(*child), {590, 910, 100, 100});
}

TEST_F(RectTransformTest, MovingTheTransformIsTakenIntoTheAnchoredPosition) {
  Canvas* canvas = make_canvas();
  auto* rt = make_rect("r", canvas, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50});
  // Places the transform first, so that the local position read next is a settled base for the
  // move.
  RectTransform::force_update_canvases();
  Vector3 local = rt->transform()->local_position();
  // What a local-position tween does.
  rt->transform()->set_local_position({local.x + 5, local.y - 2, local.z});
  // The move shows in the anchored position before any pass runs. The pass that follows must not
  // add it a second time.
  EXPECT_EQ(rt->anchored_position(), (Vector2{15, 18}));
  RectTransform::force_update_canvases();
  EXPECT_EQ(rt->anchored_position(), (Vector2{15, 18}));
  expect_rect_near(screen_rect(*rt), {15, 18, 50, 50});
  // An explicit anchored position wins over the pending move.
  rt->transform()->set_local_position({0, 0, 0});
  rt->set_anchored_position({1, 1});
  expect_rect_near(screen_rect(*rt), {1, 1, 50, 50});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndStretch) {
  Canvas* canvas = make_canvas();
  auto* rt = make_rect("r", canvas, {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rt->set_size_with_current_anchors(RectTransform::Axis::Horizontal, 500);
  rt->set_size_with_current_anchors(RectTransform::Axis::Vertical, 30);
  // The anchors span the 540 wide parent, so a width of 500 needs a delta of 500 - 540 = -40.
  // Vertically they coincide, so the delta is the height itself.
  EXPECT_EQ(rt->size_delta(), (Vector2{-40, 30}));
  EXPECT_EQ(rt->size(), (Vector2{500, 30}));
  rt->stretch();
  expect_rect_near(screen_rect(*rt), {0, 0, 540, 960});
}

struct ScalerCase {
  CanvasScaler::ScaleMode mode;
  Vector2 reference;
  float match;
  float expected;
};

TEST_F(RectTransformTest, ScalerFactorFromTheReferenceResolution) {
  // A match of 0 takes the width ratio and 1 the height ratio; for 540 x 480 these are 1 and 2.
  // Halfway the blend is geometric, 1^0.5 * 2^0.5, where a linear one would give 1.5. A zero
  // reference falls back to 1 instead of dividing by it, and the constant mode ignores the
  // reference.
  const ScalerCase cases[] = {
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, {1080, 1920}, 0, 0.5f},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, {1080, 1920}, 1, 0.5f},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, {540, 480}, 0, 1},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, {540, 480}, 1, 2},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, {540, 480}, 0.5f, std::sqrt(2.f)},
      {CanvasScaler::ScaleMode::ScaleWithScreenSize, {0, 0}, 0, 1},
      {CanvasScaler::ScaleMode::ConstantPixelSize, {1080, 1920}, 0, 1.5f},
  };
  Canvas* canvas = make_canvas();
  auto* scaler = canvas->game_object()->add_component<CanvasScaler>();
  scaler->constant_scale_factor = 1.5f;
  for (const auto& c : cases) {
    scaler->scale_mode = c.mode;
    scaler->reference_resolution = c.reference;
    scaler->match_width_or_height = c.match;
    EXPECT_NEAR(canvas->scale_factor(), c.expected, 1e-4f) << c.reference.x << "x" << c.reference.y << " " << c.match;
  }
  // A disabled scaler counts as none: the factor is 1 although the constant 1.5 is still set.
  scaler->set_enabled(false);
  EXPECT_EQ(canvas->scale_factor(), 1);
}

// The canvas keeps its scaler and the factor it gave; a scaler taken away, a new one, a new screen and a field set
// in place are each seen at the next pass, in the factor and in what the canvas places.
TEST_F(RectTransformTest, TheCanvasPlacesItselfByTheScalerItHasNow) {
  Canvas* canvas = make_canvas();
  auto* box = make_box("box", canvas, {0, 0}, {100, 100});
  auto* canvas_rect = canvas->game_object()->get_component<RectTransform>();
  // The box stays centred and scales with the factor, while the canvas's size in units goes the
  // other way. At 0.5 on 540 x 960 the box is at (245, 455) and 50 wide, and the canvas is 1080
  // units wide.
  auto expect_placed = [&](float factor, Vector2 screen, const char* step) {
    SCOPED_TRACE(step);
    EXPECT_NEAR(canvas->scale_factor(), factor, 1e-4f);
    expect_rect_near(screen_rect(*box), {screen.x / 2 - 50 * factor, screen.y / 2 - 50 * factor, 100 * factor,
                                         100 * factor});
    EXPECT_NEAR(canvas_rect->size_delta().x, screen.x / factor, 0.01f);
    EXPECT_NEAR(canvas->transform()->local_scale().x, factor, 1e-4f);
  };
  expect_placed(1, {540, 960}, "no scaler");
  auto* scaler = canvas->game_object()->add_component<CanvasScaler>();
  scaler->reference_resolution = {1080, 1920};
  expect_placed(0.5f, {540, 960}, "a scaler added");
  Display::set_screen_size({1080, 1920});
  expect_placed(1, {1080, 1920}, "a new screen");
  // Only a plain field is written here, with no setter call, and the factor must still go from 1
  // to 1080 / 540 = 2.
  scaler->reference_resolution = {540, 960};
  expect_placed(2, {1080, 1920}, "a field set in place");
  // The factor must drop back to 1 and not stay at the 2 that the destroyed scaler gave.
  Object::destroy_immediate(scaler);
  expect_placed(1, {1080, 1920}, "the scaler destroyed");
  // A different component on the same object: the canvas has to find this one after losing the
  // first.
  auto* other = canvas->game_object()->add_component<CanvasScaler>();
  other->scale_mode = CanvasScaler::ScaleMode::ConstantPixelSize;
  other->constant_scale_factor = 1.5f;
  expect_placed(1.5f, {1080, 1920}, "another scaler");
  other->set_enabled(false);
  expect_placed(1, {1080, 1920}, "that one switched off");
}

}  // namespace
}  // namespace uitest
