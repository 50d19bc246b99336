/*
 * Checks that a press goes to the UI before a world collider at the same screen point, and reaches
 * the collider when the UI does not take it. The fixture stacks both at the screen centre, each
 * with a Probe, so the trace shows by its label which one got the tap.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using inputtest::InputTest;
using inputtest::Probe;
using Trace = std::vector<std::string>;

namespace {

// A real overlay canvas with a 100 px image at the screen centre, over a collider there.
class UiPicking : public InputTest {
 protected:
  UiPicking() {
    target("world", {0, 0});
    canvas_object = GameObject::create("Canvas");
    canvas_object->add_component<RectTransform>();
    canvas_object->add_component<Canvas>();
    raycaster = canvas_object->add_component<GraphicRaycaster>();
    auto* button = GameObject::create("button", &canvas_object->transform());
    auto* rt = button->add_component<RectTransform>();
    // Both anchors at the parent's middle keep the image centred, and size_delta is then its full
    // size.
    rt->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->set_size_delta({100, 100});
    image = button->add_component<ui::Image>();
    button->add_component<Probe>("ui");
  }

  Trace tap_centre() {
    // Drops earlier notes, so a test can tap twice and compare each tap alone.
    coretest::trace().clear();
    send(InputEventType::PointerDown, {270, 480});
    send(InputEventType::PointerUp, {270, 480});
    app.step();
    return traced();
  }

  GameObject* canvas_object = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  ui::Image* image = nullptr;
};

TEST_F(UiPicking, UiTakesThePressBeforeTheWorld) {
  EXPECT_EQ(tap_centre(), (Trace{"ui.down", "ui.up", "ui.click"}));
  // The covered collider is still listed, after the UI hit.
  auto hits = EventSystem::instance().raycast_all({270, 480});
  ASSERT_GE(hits.size(), 2u);
  EXPECT_TRUE(hits.front().ui);
  EXPECT_FALSE(hits.back().ui);
}

TEST_F(UiPicking, TouchesPassThroughWhenTheUiDoesNotTakeThem) {
  raycaster->set_enabled(false);
  EXPECT_EQ(tap_centre(), (Trace{"world.down", "world.up", "world.click"}));
  // Switched back on so that the second tap depends on raycast_target alone.
  raycaster->set_enabled(true);
  image->raycast_target = false;
  EXPECT_EQ(tap_centre(), (Trace{"world.down", "world.up", "world.click"}));
}

}  // namespace
