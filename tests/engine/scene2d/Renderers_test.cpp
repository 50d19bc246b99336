/*
 * Builds small scenes with one sprite, shape or text renderer and checks the items they put in the
 * draw list, or whether the camera sees them. Expected numbers come from one mapping: world (0, 0)
 * is screen (270, 480), a unit is 96 px and y points up, so world (1, 1) lands on (366, 576). A
 * test sets transforms first, then builds a list and reads it. A list is a snapshot, so a later
 * change to a component shows only in the next build, and that build ends the life of pointers
 * from an earlier drawn_items() call.
 */
#include "SceneTestSupport.h"
#include "engine/scene2d/ShapeRenderer.h"
#include "engine/scene2d/TextMesh.h"

namespace scenetest {
namespace {

using RenderersTest = SceneTest;

// A mirrored sprite swings to the other side of its pivot instead of turning over in place. The
// sprite is 96 px wide with its pivot at the left edge, so its centre is at 270 + 48 = 318 plain
// and at 270 - 48 = 222 mirrored.
TEST_F(RenderersTest, FlipAndNegativeScaleMirrorAroundThePivot) {
  struct Case {
    const char* label;
    bool flip_x, flip_y;
    Vector3 scale;
    // The drawn flag is the component's flip combined with the sign of the scale on that axis: one
    // of them mirrors, both together cancel. The drawn size stays positive either way.
    bool drawn_flip_x, drawn_flip_y;
    Vector2 center;  // screen; the pivot (bottom-left) is at the screen centre (270, 480)
    Vector2 size;
  };
  // The last case traces both axes: x scale -2 gives a width of 192 and a centre at 270 - 96 =
  // 174, while y scale 0.5 gives a height of 48 and a centre at 480 + 24 = 504.
  const Case cases[] = {
      {"plain", false, false, {1, 1, 1}, false, false, {318, 528}, {96, 96}},
      {"flip x", true, false, {1, 1, 1}, true, false, {222, 528}, {96, 96}},
      {"negative x scale", false, false, {-1, 1, 1}, true, false, {222, 528}, {96, 96}},
      {"flip and negative scale cancel", true, false, {-1, 1, 1}, false, false, {318, 528}, {96, 96}},
      {"flip y", false, true, {1, 1, 1}, false, true, {318, 432}, {96, 96}},
      {"negative y scale", false, false, {1, -1, 1}, false, true, {318, 432}, {96, 96}},
      {"scaled and mirrored", false, false, {-2, 0.5f, 1}, true, false, {174, 504}, {192, 48}},
  };
  GameObject* o = GameObject::create("s");
  // The corner pivot is what makes mirroring visible in the centre. With a pivot in the middle the
  // centre would stay at (270, 480) in each case.
  auto* r = o->add_component<SpriteRenderer>(sprite_named("s", {0, 0}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    r->set_flip_x(c.flip_x);
    r->set_flip_y(c.flip_y);
    o->transform().set_local_scale(c.scale);
    // The list is kept in a local because the pointers from all_of() point at its items.
    DrawList list = build();
    auto quads = list.all_of<QuadItem>();
    // An ASSERT, since the lines below read quads[0] and must not run on an empty vector.
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0]->flip_x, c.drawn_flip_x);
    EXPECT_EQ(quads[0]->flip_y, c.drawn_flip_y);
    EXPECT_FLOAT_EQ(quads[0]->center.x, c.center.x);
    EXPECT_FLOAT_EQ(quads[0]->center.y, c.center.y);
    EXPECT_FLOAT_EQ(quads[0]->size.x, c.size.x);
    EXPECT_FLOAT_EQ(quads[0]->size.y, c.size.y);
  }
}

// The child sits at its parent's origin, so the parent's turn and scale do not move it: its centre
// is the parent's (1, 1), which is (366, 576). The angles add up to 30 + 15 = 45, and the 1 unit
// sprite at scale 2 is 2 x 96 = 192 px wide.
TEST_F(RenderersTest, SpriteFollowsParentScaleRotationAndPosition) {
  GameObject* parent = GameObject::create("parent");
  parent->transform().set_local_scale({2, 2, 1});
  parent->transform().set_local_rotation_z(30);
  parent->transform().set_position({1, 1, 0});
  GameObject* child = GameObject::create("child", &parent->transform());
  child->transform().set_local_rotation_z(15);
  SpriteRenderer* r = add_sprite(child);
  r->set_color({0.5f, 0.25f, 1, 0.75f});

  auto quads = drawn_items<QuadItem>();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0]->rotation, 45);
  EXPECT_FLOAT_EQ(quads[0]->size.x, 192);
  EXPECT_FLOAT_EQ(quads[0]->center.x, 366);
  EXPECT_FLOAT_EQ(quads[0]->center.y, 576);
  EXPECT_EQ(quads[0]->color, (Color{0.5f, 0.25f, 1, 0.75f}));
  // world_size() is in units and is measured along the sprite's own sides, so the 45 degree turn
  // does not enlarge it.
  EXPECT_EQ(r->world_size(), (Vector2{2, 2}));
}

TEST_F(RenderersTest, ShapesAreCentredInWorldUnits) {
  GameObject* o = GameObject::create("shape");
  o->transform().set_position({1, -1, 0});
  // The negative scale must not give a negative width: 0.5 units x 2 x 96 is 96 px. The height is
  // 1 x 1 x 96, also 96.
  o->transform().set_local_scale({-2, 1, 1});
  auto* shape = o->add_component<ShapeRenderer>(ShapeRenderer::Shape::Rectangle, Vector2{0.5f, 1}, Color{1, 0, 0, 1});
  auto rects = drawn_items<RectItem>();
  ASSERT_EQ(rects.size(), 1u);
  // The rect starts at its lower left corner, half a side (48) away from the centre at (366, 384).
  EXPECT_EQ(rects[0]->rect, (Rect{366 - 48, 384 - 48, 96, 96}));

  // Changing the shape keeps size and position, so the circle fits the same 96 px square with a
  // radius of 48.
  shape->set_shape(ShapeRenderer::Shape::Circle);
  auto circles = drawn_items<CircleItem>();
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0]->center, (Vector2{366, 384}));
  EXPECT_FLOAT_EQ(circles[0]->radius, 48);
}

TEST_F(RenderersTest, TextMeshSizeIsInWorldUnits) {
  GameObject* o = GameObject::create("label");
  o->transform().set_position({0, 1, 0});
  // The two axes differ so that the test shows which one scales the font: y gives 48 px, x would
  // give 24.
  o->transform().set_local_scale({1, 2, 1});
  auto* text = o->add_component<TextMesh>("<color=#FF0000>3</color> left");
  text->set_font_size(0.25f);
  text->set_color({1, 1, 1, 0.5f});
  // Each side of the box follows its own axis: 2 x 1 x 96 = 192 px wide and 0.5 x 2 x 96 = 96 px
  // high, centred on (270, 576).
  text->set_box_size({2, 0.5f});
  auto texts = drawn_items<TextItem>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0]->font_size, 48);  // 0.25 units x scale 2 x 96 px
  EXPECT_EQ(texts[0]->box, (Rect{270 - 96, 576 - 48, 192, 96}));
  EXPECT_TRUE(texts[0]->wrap);
  EXPECT_TRUE(texts[0]->rich_text);
  EXPECT_EQ(texts[0]->align, TextAlign::Center);
  EXPECT_FLOAT_EQ(texts[0]->color.a, 0.5f);

  // An empty box means there is no width to wrap at: wrapping goes off and the rect shrinks to the
  // object's own position.
  text->set_box_size({});
  texts = drawn_items<TextItem>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FALSE(texts[0]->wrap);
  EXPECT_EQ(texts[0]->box, (Rect{270, 576, 0, 0}));
}

// At x = 3.2 the left edge is at 2.7, inside 2.8125; at 3.4 it is at 2.9, outside. Turned by 45
// degrees the sprite reaches 0.707 from its centre, so at 3.45 a corner gets to 2.743 and shows,
// though unrotated it would end at 2.95. At y = -5.6 the top edge is at -5.1, below the view.
TEST_F(RenderersTest, VisibilityUsesWorldBounds) {
  struct Case {
    const char* label;
    Vector3 position;
    float rotation;
    bool visible;
  };
  // The view is x in [-2.8125, 2.8125], y in [-5, 5]; the sprite is 1 x 1 around its centre.
  const Case cases[] = {
      {"centre", {0, 0, 0}, 0, true},
      {"half off the right edge", {3.2f, 0, 0}, 0, true},
      {"just past the right edge", {3.4f, 0, 0}, 0, false},
      {"rotated corner reaches in", {3.45f, 0, 0}, 45, true},
      {"below", {0, -5.6f, 0}, 0, false},
  };
  GameObject* o = GameObject::create("s");
  SpriteRenderer* r = add_sprite(o);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    o->transform().set_position(c.position);
    // One object serves all the cases, so both position and rotation are set each time; otherwise
    // the 45 degrees would carry over into the last case.
    o->transform().set_local_rotation_z(c.rotation);
    EXPECT_EQ(r->is_visible(*camera), c.visible);
  }
}

}  // namespace
}  // namespace scenetest
