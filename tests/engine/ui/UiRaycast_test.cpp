/*
 * Asks UiRaycast what lies under a screen point and compares the names of the hit objects,
 * front-most first. The scenes are built from overlapping images around the screen centre, and
 * tests then change one thing at a time, such as canvas order, groups, enabled flags, clipping,
 * rotation or render mode, and ask again. No frame is stepped in between, so a raycast has to see
 * the current state of the tree at once.
 */
#include "engine/ui/UiRaycast.h"

#include "UiTestSupport.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

class UiRaycastTest : public UiTest {
 protected:
  // Keeps the order of the hits, so comparing with a vector checks both who was hit and who lies
  // in front.
  static std::vector<std::string> names_at(Vector2 p) {
    std::vector<std::string> out;
    for (auto& h : UiRaycast::raycast(p)) out.push_back(h.object->name());
    return out;
  }
};

const Vector2 kMiddle{270, 480};

TEST_F(UiRaycastTest, FrontMostFirstBySiblingAndCanvasOrder) {
  Canvas* low = make_canvas("low", 0);
  Canvas* high = make_canvas("high", 2);
  make_image("under", low, {}, {300, 300}, 0.1f);
  Image* back = make_image("back", high, {}, {200, 200}, 0.2f);
  // A child lies over its parent, yet below the parent's later sibling: hence front, back/child,
  // back.
  make_image("back/child", back, {}, {50, 50}, 0.3f);
  make_image("front", high, {}, {100, 100}, 0.4f);
  make_image("elsewhere", high, {200, 0}, {10, 10}, 0.5f);

  EXPECT_EQ(names_at(kMiddle), (std::vector<std::string>{"front", "back/child", "back", "under"}));
  // 120 right of the centre is outside back (half width 100) and front (50) but inside under
  // (150).
  EXPECT_EQ(names_at({270 + 120, 480}), (std::vector<std::string>{"under"}));
  EXPECT_TRUE(names_at({5, 5}).empty());

  auto hits = UiRaycast::raycast(kMiddle);
  EXPECT_EQ(hits.front().canvas, high);
  EXPECT_EQ(hits.back().canvas, low);
  // Both of these hits are in the same canvas, so the key has to separate graphics within a canvas
  // as well; larger means nearer the front.
  EXPECT_GT(hits[0].sort_key, hits[1].sort_key);

  // Now below the other canvas at order 0, which overrides any order inside the canvases.
  high->set_sorting_order(-1);
  EXPECT_EQ(names_at(kMiddle).front(), "under");
}

TEST_F(UiRaycastTest, TouchesPassThroughWhatDoesNotTakeThem) {
  Canvas* canvas = make_canvas();
  make_image("floor", canvas, {}, {400, 400}, 0.1f);
  Image* panel = make_image("panel", canvas, {}, {200, 200}, 0.2f);
  Image* badge = make_image("badge", panel, {}, {50, 50}, 0.3f);
  Image* label = make_image("label", canvas, {}, {50, 50}, 0.4f);
  // The label is the last sibling and lies on top of everything, so it would head the list if it
  // took touches.
  label->raycast_target = false;
  EXPECT_EQ(names_at(kMiddle), (std::vector<std::string>{"badge", "panel", "floor"}));

  auto* group = panel->game_object()->add_component<CanvasGroup>();
  // The group speaks for its whole subtree: the badge inside the panel goes along with it.
  group->blocks_raycasts = false;
  EXPECT_EQ(names_at(kMiddle), (std::vector<std::string>{"floor"}));
  // A child group ignoring its parents takes touches again.
  auto* own = badge->game_object()->add_component<CanvasGroup>();
  own->ignore_parent_groups = true;
  EXPECT_EQ(names_at(kMiddle), (std::vector<std::string>{"badge", "floor"}));
  // A faded group still takes touches: only blocks_raycasts lets them through.
  group->blocks_raycasts = true;
  group->alpha = 0;
  EXPECT_EQ(names_at(kMiddle).size(), 3u);

  badge->set_enabled(false);
  // An inactive object takes its children out too; the floor is a sibling and stays.
  panel->game_object()->set_active(false);
  EXPECT_EQ(names_at(kMiddle), (std::vector<std::string>{"floor"}));
}

TEST_F(UiRaycastTest, DisabledRaycasterTurnsTheCanvasDeafButItStillDraws) {
  Canvas* low = make_canvas("low", 0);
  Canvas* high = make_canvas("high", 1);
  make_image("low image", low, {}, {100, 100}, 0.1f);
  make_image("high image", high, {}, {100, 100}, 0.2f);
  high->game_object()->get_component<GraphicRaycaster>()->set_enabled(false);
  EXPECT_EQ(names_at(kMiddle), (std::vector<std::string>{"low image"}));
  DrawList list;
  high->build_draw_list(list);
  // One image, one draw item: the raycaster's switch has no say in drawing.
  EXPECT_EQ(list.size(), 1u);
  high->set_enabled(false);  // a disabled canvas neither draws nor takes touches
  // Turned back on so that the disabled canvas is the one remaining reason for the missing hit.
  high->game_object()->get_component<GraphicRaycaster>()->set_enabled(true);
  EXPECT_EQ(names_at(kMiddle), (std::vector<std::string>{"low image"}));
}

TEST_F(UiRaycastTest, ScrollViewportClipsTouches) {
  Canvas* canvas = make_canvas();
  auto* view = make_box("view", canvas, {}, {200, 200});
  auto* scroll = view->game_object()->add_component<ScrollRect>();
  // Centred on the view and 1000 tall, it covers screen y from -20 to 980, while the viewport
  // covers 380 to 580.
  Image* content = make_image("content", view, {}, {200, 1000}, 0.1f);
  scroll->content = Handle<RectTransform>(content->game_object()->get_component<RectTransform>());
  EXPECT_EQ(names_at(kMiddle), (std::vector<std::string>{"content"}));
  EXPECT_TRUE(names_at({270, 480 + 150}).empty());  // on the content but outside the viewport
}

TEST_F(UiRaycastTest, RotatedGraphicsAreHitInTheirOwnRect) {
  Canvas* canvas = make_canvas();
  Image* bar = make_image("bar", canvas, {}, {200, 20}, 0.1f);
  bar->transform()->set_local_rotation_z(90);
  // After a quarter turn the 200 x 20 bar spans y 380 to 580 and x 260 to 280. Unrotated, both
  // results would be the other way round.
  EXPECT_EQ(names_at({270, 480 + 90}).size(), 1u);
  EXPECT_TRUE(names_at({270 + 90, 480}).empty());
}

TEST_F(UiRaycastTest, CameraCanvasMapsThroughTheCamera) {
  auto* cam_object = GameObject::create("Main Camera");
  // The canvas is not handed this camera; the camera exists and has its tag before the canvas
  // switches to camera mode.
  cam_object->set_tag("MainCamera");
  auto* cam = cam_object->add_component<Camera>();
  // Off the origin on both axes, so the centre checks below fail if the canvas ignores where the
  // camera is.
  cam_object->transform().set_position({10, -3, -10});
  Canvas* canvas = make_canvas();
  canvas->set_render_mode(Canvas::RenderMode::Camera);
  Image* image = make_image("img", canvas, {}, {100, 100}, 0.1f);
  EXPECT_EQ(names_at(kMiddle), (std::vector<std::string>{"img"}));
  // Half the image is 50 pixels wide, so 60 to the right misses: sizes still count in screen
  // pixels.
  EXPECT_TRUE(names_at({270 + 60, 480}).empty());

  // The canvas covers the camera's view in the world.
  Vector3 c[4];
  image->rect_transform()->world_corners(c);
  // Corners 0 and 2 are opposite ones, so their difference is the size and their mean is the
  // centre.
  float units = 100 / cam->pixels_per_unit();
  EXPECT_NEAR(c[2].x - c[0].x, units, 1e-4f);
  EXPECT_NEAR((c[0].x + c[2].x) / 2, 10, 1e-4f);
  EXPECT_NEAR((c[0].y + c[2].y) / 2, -3, 1e-4f);
}

}  // namespace
}  // namespace uitest
