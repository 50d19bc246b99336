/*
 * Draws world sprites and canvases together and reads back the order in which their items reach
 * the draw list. Each picture carries its id in the red channel, and the ids are numbered in the
 * expected order while the objects are created in a different one, so creation order can't produce
 * the right answer by accident. The helpers build the objects and drawn_ids() turns the finished
 * list into plain numbers to compare.
 */
#include "SceneTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenetest {
namespace {

class CanvasOrderTest : public SceneTest {
 protected:
  // A canvas holding one plain image whose red channel names it.
  Canvas* canvas(float id, Canvas::RenderMode mode, const std::string& layer, int order) {
    GameObject* root = GameObject::create("canvas");
    auto* c = root->add_component<Canvas>();
    c->set_render_mode(mode);
    c->set_sorting_layer(layer);
    c->set_sorting_order(order);
    GameObject* child = GameObject::create("image", &root->transform());
    child->add_component<RectTransform>()->set_size({10, 10});
    child->add_component<ui::Image>()->color = Color{id, 0, 0, 1};
    return c;
  }
  void world(float id, const std::string& layer, int order) {
    GameObject* o = GameObject::create("sprite");
    add_sprite(o, layer, order)->set_color({id, 0, 0, 1});
  }
  // The red channel of every quad and rect, in draw order.
  std::vector<float> drawn_ids() {
    std::vector<float> out;
    DrawList list = build();
    for (const DrawItem& item : list.items()) {
      // A draw item is a variant, so at most one of these two matches; items of other kinds add no
      // id.
      if (auto* q = std::get_if<QuadItem>(&item)) out.push_back(q->color.r);
      if (auto* r = std::get_if<RectItem>(&item)) out.push_back(r->color.r);
    }
    return out;
  }
};

TEST_F(CanvasOrderTest, CameraCanvasesSortWithTheWorldAndOverlaysGoOnTop) {
  canvas(0.7f, Canvas::RenderMode::ScreenOverlay, "Default", 5);
  canvas(0.6f, Canvas::RenderMode::ScreenOverlay, "Default", -1);
  world(0.4f, "ui", 0);
  canvas(0.3f, Canvas::RenderMode::Camera, "game", 0);
  world(0.2f, "game", 0);  // ties with the camera canvas: world first
  world(0.1f, "Default", 32000);
  canvas(0.5f, Canvas::RenderMode::Camera, "ui", 1);
  // Layer outranks order: 0.1 has order 32000 but sits in "Default", below "game". Overlays follow
  // their own order, -1 before 5.
  EXPECT_EQ(drawn_ids(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}));
}

TEST_F(CanvasOrderTest, DisabledCanvasAndNoCameraStillDrawOverlays) {
  Canvas* hidden = canvas(0.5f, Canvas::RenderMode::ScreenOverlay, "Default", 0);
  canvas(0.6f, Canvas::RenderMode::ScreenOverlay, "Default", 0);
  world(0.1f, "Default", 0);
  hidden->set_enabled(false);
  camera->set_enabled(false);
  // Without a camera the world sprite 0.1 drops out as well as the disabled canvas 0.5.
  EXPECT_EQ(drawn_ids(), std::vector<float>{0.6f});
}

}  // namespace
}  // namespace scenetest
