/*
 * Shared base for the UI tests: it builds canvases, rects and images in code and reads results
 * back as screen rects or colour tags. The builders go from general to special, make_image calling
 * make_box and that calling make_rect, and they take a Component as parent, so a canvas, an image
 * or a widget can hold the next one. The Display settings are shared by the whole process and are
 * reset around each test.
 */
#pragma once

#include <string>

#include "engine/core/CoreTestSupport.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;
using engine::ui::Image;

// A headless app on the default 540 x 960 screen.
class UiTest : public coretest::EngineTest {
 protected:
  // Reset on both sides, so a screen size set by a test reaches neither the next fixture nor tests
  // outside it.
  UiTest() { Display::reset(); }
  ~UiTest() override { Display::reset(); }

  // An overlay canvas that takes touches.
  Canvas* make_canvas(const std::string& name = "Canvas", int order = 0) {
    auto* c = GameObject::create(name)->add_component<Canvas>();
    c->set_sorting_order(order);
    c->game_object()->add_component<GraphicRaycaster>();
    return c;
  }

  static RectTransform* make_rect(const std::string& name, Component* parent, Vector2 anchor_min, Vector2 anchor_max,
                                  Vector2 pivot, Vector2 position, Vector2 size_delta) {
    auto* rt = RectTransform::create(name, parent->transform());
    rt->set_anchors(anchor_min, anchor_max);
    rt->set_pivot(pivot);
    rt->set_size_delta(size_delta);
    // Set last, so the anchored position ends as given whatever the setters above do to it.
    rt->set_anchored_position(position);
    return rt;
  }
  // A centred box of a size at an offset from the parent's centre.
  static RectTransform* make_box(const std::string& name, Component* parent, Vector2 position, Vector2 size) {
    // Both anchors meet in one point, so size_delta is the size itself. At {200, 0} on a 540 x 960
    // canvas the centre lands on (470, 480).
    return make_rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  }
  // A box with a plain image whose red channel names it in draw lists.
  static Image* make_image(const std::string& name, Component* parent, Vector2 position, Vector2 size, float tag) {
    auto* image = make_box(name, parent, position, size)->game_object()->add_component<Image>();
    image->color = Color(tag, 0, 0, 1);
    return image;
  }

  static std::vector<float> rect_tags(const DrawList& list) {
    std::vector<float> out;
    // Read from the drawn colour, in draw order; a tint on the image changes the number.
    for (auto* r : list.all_of<RectItem>()) out.push_back(r->color.r);
    return out;
  }
  static Rect screen_rect(const RectTransform& rt) {
    Vector3 c[4];
    rt.world_corners(c);
    // Meant for unrotated rects: after a quarter turn a 200 x 20 box would report a width of -20.
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
};

inline void expect_rect_near(const Rect& a, const Rect& b, float eps = 0.01f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.width, b.width, eps);
  EXPECT_NEAR(a.height, b.height, eps);
}

}  // namespace uitest
