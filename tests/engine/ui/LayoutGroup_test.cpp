/*
 * Builds small rect trees on a panel of known size, adds a layout group or a size fitter, and
 * compares the resulting screen rectangles in pixels. Each test then changes the live tree and
 * reads it again, so a new layout after a change is covered too. Screen y grows upward, so a
 * vertical stack starts at the panel's top edge and each later row has a lower y.
 */
#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

// A 300 x 500 panel at the screen centre: x 120..420, y 230..730.
class LayoutGroupTest : public UiTest {
 protected:
  LayoutGroupTest() {
    canvas = make_canvas();
    panel = make_box("panel", canvas, {}, {300, 500});
  }
  // Anchored and pivoted at the panel's centre with no offset, so a child found elsewhere was put
  // there by the group.
  RectTransform* child(const std::string& name, Vector2 size) {
    return make_rect(name, panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
  }
  Canvas* canvas;
  RectTransform* panel;
};

TEST_F(LayoutGroupTest, VerticalStacksBySiblingIndexWithPaddingAndSpacing) {
  auto* group = panel->game_object()->add_component<VerticalLayoutGroup>();
  // Left 10 and top 20: the first row's bottom edge is 730 - 20 - 50 = 660, the next one's 660 - 5
  // - 30 = 625.
  group->padding = {10, 0, 20, 0};
  group->spacing = 5;
  auto* a = child("a", {100, 50});
  auto* b = child("b", {200, 30});
  // An inactive child takes neither a slot nor a spacing.
  child("off", {10, 10})->game_object()->set_active(false);
  auto* free = child("free", {40, 40});
  free->game_object()->add_component<LayoutElement>()->ignore_layout = true;

  expect_rect_near(screen_rect(*a), {130, 660, 100, 50});
  expect_rect_near(screen_rect(*b), {130, 625, 200, 30});
  expect_rect_near(screen_rect(*free), {250, 460, 40, 40});

  b->transform()->set_as_first_sibling();
  expect_rect_near(screen_rect(*b), {130, 680, 200, 30});
  expect_rect_near(screen_rect(*a), {130, 625, 100, 50});

  // The whole stack is aligned as one block: for LowerRight a fills 230..280 at the bottom, and b
  // sits above the spacing at 285.
  struct Case {
    TextAnchor anchor;
    Rect first;  // b, the first child now
  };
  const Case cases[] = {
      {TextAnchor::UpperCenter, {175, 680, 200, 30}},    // (290 - 200) / 2 from the left padding
      {TextAnchor::MiddleLeft, {130, 482.5f, 200, 30}},  // (480 - 85) / 2 below the top padding
      {TextAnchor::LowerRight, {220, 285, 200, 30}},
  };
  for (const auto& c : cases) {
    group->child_alignment = c.anchor;
    expect_rect_near(screen_rect(*b), c.first);
  }
}

TEST_F(LayoutGroupTest, ControlledSizesFillTheGroup) {
  auto* group = panel->game_object()->add_component<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->child_control_width = true;
  group->child_force_expand_width = true;
  group->child_control_height = true;
  group->child_force_expand_height = true;
  auto* a = child("a", {1, 1});
  auto* b = child("b", {1, 1});
  a->game_object()->add_component<LayoutElement>()->preferred_width = 50;
  b->game_object()->add_component<LayoutElement>()->preferred_width = 70;
  // 300 less the spacing and the preferred 50 + 70 leaves 170, shared equally: 50 + 85 = 135 and
  // 70 + 85 = 155.
  expect_rect_near(screen_rect(*a), {120, 230, 135, 500});
  expect_rect_near(screen_rect(*b), {265, 230, 155, 500});

  group->child_force_expand_width = false;
  group->child_force_expand_height = false;
  b->game_object()->get_component<LayoutElement>()->preferred_height = 40;
  // Without expansion b keeps its preferred 70 x 40: x is 120 + 50 + 10, and its top stays at 730.
  expect_rect_near(screen_rect(*b), {180, 690, 70, 40});
}

TEST_F(LayoutGroupTest, FitterGrowsTheContentToItsRows) {
  // Anchored to the panel's top edge with the pivot there, so the list grows downward while its
  // width follows the panel's.
  auto* list = make_rect("list", panel, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0});
  auto* group = list->game_object()->add_component<VerticalLayoutGroup>();
  group->padding = {0, 0, 20, 10};
  group->spacing = 5;
  auto* fitter = list->game_object()->add_component<ContentSizeFitter>();
  fitter->vertical_fit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) make_rect("row" + std::to_string(i), list, {0, 1}, {0, 1}, {0, 1}, {}, {300, 40});
  RectTransform::force_update_canvases();
  EXPECT_NEAR(list->size().y, 20 + 3 * 40 + 2 * 5 + 10, 1e-4f);
  expect_rect_near(screen_rect(*list), {120, 730 - 160, 300, 160});

  // One more row adds its height and one spacing: 160 + 40 + 5.
  make_rect("row3", list, {0, 1}, {0, 1}, {0, 1}, {}, {300, 40});
  RectTransform::force_update_canvases();
  EXPECT_NEAR(list->size().y, 205, 1e-4f);
}

}  // namespace
}  // namespace uitest
