/*
 * Checks the camera's conversion between world units and screen pixels, its view rectangle, its
 * target size override and the choice of the main camera. The tests work on the fixture's camera
 * and camera_object and on the global Display size, so each sets the position, size or enabled
 * state it depends on. Conversions are checked in both directions against the same numbers, and
 * the selection test is one long sequence in which each expectation rests on the switches made
 * before it.
 */
#include "SceneTestSupport.h"

namespace scenetest {
namespace {

using CameraTest = SceneTest;

void expect_near(Vector3 a, Vector3 b, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, WorldToScreenAndBack) {
  struct Case {
    const char* label;
    Vector2 screen;
    float size;
    Vector3 camera_at;
    Vector3 world;
    Vector3 expected_screen;
  };
  // 540 x 960 with size 5: 96 px per unit, the view 5.625 x 10 units.
  const Case cases[] = {
      {"centre", {540, 960}, 5, {0, 0, -10}, {0, 0, 0}, {270, 480, 10}},
      {"bottom-left corner", {540, 960}, 5, {0, 0, -10}, {-2.8125f, -5, 0}, {0, 0, 10}},
      {"top-right corner", {540, 960}, 5, {0, 0, -10}, {2.8125f, 5, 0}, {540, 960, 10}},
      {"moved camera sees its position in the centre", {540, 960}, 5, {3, -2, -10}, {3, -2, 0}, {270, 480, 10}},
      {"moved camera", {540, 960}, 5, {3, -2, -10}, {4, 0, 0}, {366, 672, 10}},
      {"bigger screen, same view", {1080, 1920}, 5, {0, 0, -10}, {1, 1, 0}, {732, 1152, 10}},
      {"landscape screen", {1920, 1080}, 5, {0, 0, 0}, {-1, 0.5f, 0}, {852, 594, 0}},
      {"zoomed in", {540, 960}, 2.5f, {0, 0, 0}, {1, -1, 0}, {462, 288, 0}},
  };
  // Pixels per unit is the screen height over twice the size, and the camera's position lands in
  // the middle of the screen. For "moved camera" the point lies (1, 2) from the camera, so x is
  // 270 + 96 = 366 and y is 480 + 192 = 672. The third component is the distance in z, 0 - (-10) =
  // 10, and the way back needs it to restore the world z.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Display::set_screen_size(c.screen);
    camera->orthographic_size = c.size;
    camera_object->transform().set_position(c.camera_at);
    EXPECT_FLOAT_EQ(camera->pixels_per_unit(), c.screen.y / (2 * c.size));
    expect_near(camera->world_to_screen(c.world), c.expected_screen, "to screen");
    expect_near(camera->screen_to_world(c.expected_screen), c.world, "back to world");
  }
}

TEST_F(CameraTest, WorldRectCoversTheScreen) {
  camera_object->transform().set_position({1, 2, 0});
  Rect r = camera->world_rect();
  expect_near(camera->world_to_screen(Vector3{r.x, r.y}), {0, 0, 0}, "min");
  expect_near(camera->world_to_screen(Vector3{r.x_max(), r.y_max()}), {540, 960, 0}, "max");
  EXPECT_FLOAT_EQ(camera->aspect(), 540.f / 960.f);
}

TEST_F(CameraTest, TargetSizeOverridesTheScreen) {
  camera->set_target_size(Vector2{512, 512});
  // The target's height replaces the screen's: 512 / (2 * 5) = 51.2.
  EXPECT_FLOAT_EQ(camera->pixels_per_unit(), 51.2f);
  expect_near(camera->world_to_screen(Vector3{0, 0}), {256, 256, 0}, "target");
  camera->set_target_size(std::nullopt);
  EXPECT_EQ(camera->view_size(), Display::screen_size());
}

TEST_F(CameraTest, MainPrefersAnEnabledTaggedCameraOnAnActiveObject) {
  GameObject* plain = GameObject::create("plain");
  Camera* untagged = plain->add_component<Camera>();
  GameObject* second = GameObject::create("second");
  second->set_tag("MainCamera");
  Camera* tagged2 = second->add_component<Camera>();

  // Three enabled cameras exist here, two of them tagged. The steps below remove candidates one at
  // a time and never re-enable the fixture's camera or the untagged one.
  EXPECT_EQ(Camera::main(), camera);  // first tagged, though created before the others
  camera->set_enabled(false);
  EXPECT_EQ(Camera::main(), tagged2);
  second->set_active(false);
  EXPECT_EQ(Camera::main(), untagged);  // no tagged one left: the first enabled
  untagged->set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  second->set_active(true);
  EXPECT_EQ(Camera::main(), tagged2);
  Object::destroy_immediate(second);
  EXPECT_EQ(Camera::main(), nullptr);
  // Asked again and again in a frame, the answer still follows a parent turned off.
  GameObject* holder = GameObject::create("holder");
  GameObject* inner = GameObject::create("inner", &holder->transform());
  inner->set_tag("MainCamera");
  Camera* nested = inner->add_component<Camera>();
  EXPECT_EQ(Camera::main(), nested);
  // The nested camera and its own object stay switched on; only the parent changes, so a choice
  // remembered from the previous call would be wrong here.
  holder->set_active(false);
  EXPECT_EQ(Camera::main(), nullptr);
  holder->set_active(true);
  EXPECT_EQ(Camera::main(), nested);
}

}  // namespace
}  // namespace scenetest
