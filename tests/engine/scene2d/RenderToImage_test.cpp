#include "SceneTestSupport.h"
#include "engine/scene2d/ShapeRenderer.h"
#include "engine/sdl/SdlRenderer.h"

namespace scenetest {
namespace {

class RenderToImageTest : public SceneTest {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  // As the game's composition root does: images are drawn by SDL off-screen.
  RenderToImageTest() {
    RenderSystem::set_offscreen_factory([](int width, int height) -> std::unique_ptr<IRenderer> {
      return SdlRenderer::create_offscreen(width, height);
    });
  }
  ~RenderToImageTest() override { RenderSystem::set_offscreen_factory({}); }
};

bool near(Rgba8 a, Rgba8 b) {
  auto d = [](int x, int y) { return std::abs(x - y) <= 2; };
  return d(a.r, b.r) && d(a.g, b.g) && d(a.b, b.b);
}

TEST_F(RenderToImageTest, DrawsTheWorldThroughTheGivenCamera) {
  // A 64 x 64 shot with size 1 is 32 px per unit around the shot camera.
  GameObject* shot = GameObject::create("shot camera");
  auto* shot_camera = shot->add_component<Camera>();
  shot_camera->orthographic_size = 1;
  shot_camera->background = Color::black();
  shot->transform().set_position({10, 10, 0});

  GameObject* square = GameObject::create("square");
  square->transform().set_position({10.5f, 10.5f, 0});
  square->add_component<ShapeRenderer>(ShapeRenderer::Shape::Rectangle, Vector2{1, 1}, Color{1, 1, 1, 1});

  GameObject* red = GameObject::create("red");
  red->transform().set_position({9.5f, 9.5f, 0});
  red->add_component<SpriteRenderer>(
      Sprite::create(Texture::from_image(Image(32, 32, Rgba8{255, 0, 0, 255})), {}, {0.5f, 0.5f}, 32));

  Image image = RenderSystem::render_to_image(*shot_camera, 64, 64);
  ASSERT_EQ(image.width(), 64);
  ASSERT_EQ(image.height(), 64);
  // Image rows run top first: the white square is the top-right quarter, red the bottom-left.
  EXPECT_TRUE(near(image.get_pixel(48, 16), Rgba8{255, 255, 255, 255}));
  EXPECT_TRUE(near(image.get_pixel(16, 48), Rgba8{255, 0, 0, 255}));
  EXPECT_TRUE(near(image.get_pixel(16, 16), Rgba8{0, 0, 0, 255}));
  EXPECT_TRUE(near(image.get_pixel(48, 48), Rgba8{0, 0, 0, 255}));

  // The shot leaves the camera converting at the screen size again.
  EXPECT_EQ(shot_camera->view_size(), Display::screen_size());
}

TEST_F(RenderToImageTest, FallsBackToTheBackgroundWithoutAnOffscreenRenderer) {
  RenderSystem::set_offscreen_factory([](int, int) { return std::unique_ptr<IRenderer>(); });
  camera->background = {0, 0, 1, 1};
  GameObject* o = GameObject::create("square");
  o->add_component<ShapeRenderer>();
  Image image = RenderSystem::render_to_image(*camera, 8, 4);
  RenderSystem::set_offscreen_factory({});
  ASSERT_EQ(image.width(), 8);
  EXPECT_EQ(image.get_pixel(4, 2), (Rgba8{0, 0, 255, 255}));
  EXPECT_TRUE(RenderSystem::render_to_image(*camera, 0, 10).empty());
}

}  // namespace
}  // namespace scenetest
