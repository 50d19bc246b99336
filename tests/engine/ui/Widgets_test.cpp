/*
 * Exercises buttons, toggles, toggle groups and sliders by handing pointer events straight to
 * their handlers, with no raycast in between. Listeners record what the widgets report, so the
 * tests can tell a change of state from a reported change. Pointer handlers act at once, while a
 * plain field such as interactable shows in the tint after the next app step. Several tests are
 * chains in which a step starts from the state the previous one left.
 */
#include <functional>
#include <tuple>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {
namespace {

class WidgetsTest : public UiTest {
 protected:
  PointerEventData at(Vector2 p) {
    PointerEventData d;
    d.position = p;
    // Same as the position: a pointer that has not moved since it went down.
    d.press_position = p;
    return d;
  }
};

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractable) {
  Canvas* canvas = make_canvas();
  Image* panel = make_image("panel", canvas, {}, {300, 300}, 0.1f);
  Image* image = make_image("button", panel, {}, {100, 50}, 0.2f);
  auto* button = image->game_object()->add_component<Button>();
  int clicks = 0;
  button->on_click.add([&] { ++clicks; });
  auto data = at({270, 480});

  button->on_pointer_click(data);
  EXPECT_EQ(clicks, 1);
  // The button marks the event as consumed.
  EXPECT_TRUE(data.used);

  struct Case {
    const char* name;
    std::function<void()> lock, unlock;
  };
  // Added after the button already took a click, so the button must notice a group that turns up
  // later.
  auto* group = panel->game_object()->add_component<CanvasGroup>();
  const Case cases[] = {
      {"own switch", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
      {"group", [&] { group->interactable = false; }, [&] { group->interactable = true; }},
      {"component disabled", [&] { button->set_enabled(false); }, [&] { button->set_enabled(true); }},
      {"object inactive", [&] { panel->game_object()->set_active(false); },
       [&] { panel->game_object()->set_active(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Four separate ways to lock the button. Both the pointer and the call from code must be
    // refused, and the count stays at 1.
    c.lock();
    auto d = at({270, 480});
    button->on_pointer_click(d);
    button->press();
    EXPECT_EQ(clicks, 1);
    // Undoes the lock so the next case is tested alone; the press after the loop proves that the
    // last undo worked too.
    c.unlock();
  }
  button->press();
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ButtonTintsItsGraphicOnPressAndWhenDisabled) {
  Canvas* canvas = make_canvas();
  // Red is 1, so the drawn red after tinting equals the tint's own red.
  Image* image = make_image("button", canvas, {}, {100, 50}, 1);
  auto* button = image->game_object()->add_component<Button>();
  auto d = at({270, 480});
  button->on_pointer_down(d);
  EXPECT_EQ(image->tint, button->pressed_color);
  EXPECT_EQ(image->color, Color(1, 0, 0, 1));  // the own colour is kept
  DrawList list;
  canvas->build_draw_list(list);
  EXPECT_NEAR(list.all_of<RectItem>()[0]->color.r, button->pressed_color.r, 1e-6f);
  button->on_pointer_up(d);
  EXPECT_EQ(image->tint, button->normal_color);
  button->interactable = false;
  // The field has no setter to react to, so the tint catches up in the frame.
  app.step();
  EXPECT_EQ(image->tint, button->disabled_color);
}

// The groups above a widget are looked up again only when the tree's shape changes; each change below shows in
// the tint of the next frame as a walk up the tree would give it.
TEST_F(WidgetsTest, TheTintFollowsTheGroupsAboveWhateverChangesInTheTree) {
  Canvas* canvas = make_canvas();
  Image* outer = make_image("outer", canvas, {}, {300, 300}, 0.1f);
  Image* inner = make_image("inner", outer, {}, {200, 200}, 0.2f);
  Image* image = make_image("button", inner, {}, {100, 50}, 0.3f);
  auto* button = image->game_object()->add_component<Button>();
  app.step();
  // Filled in by the first two steps and used by later ones, which is why the lambdas capture by
  // reference and the order of the steps is fixed.
  CanvasGroup* outerGroup = nullptr;
  CanvasGroup* innerGroup = nullptr;
  // The bool is whether the button should be interactable after the step. The tree carries over:
  // when the widget moves back, the inner group is still disabled, so the locked outer one decides
  // and the answer is false. Once that one is destroyed, no enabled group is left and the answer
  // is true.
  const std::tuple<const char*, std::function<void()>, bool> steps[] = {
      {"a locked group added above", [&] {
         outerGroup = outer->game_object()->add_component<CanvasGroup>();
         outerGroup->interactable = false;
       }, false},
      {"a nearer group that ignores the ones above", [&] {
         innerGroup = inner->game_object()->add_component<CanvasGroup>();
         // Its own interactable stays on, so cutting off the locked group above frees the button.
         innerGroup->ignore_parent_groups = true;
       }, true},
      {"the nearer group disabled", [&] { innerGroup->set_enabled(false); }, false},
      {"the widget moved out from under both", [&] { image->transform()->set_parent(canvas->transform(), false); }, true},
      {"moved back", [&] { image->transform()->set_parent(inner->transform(), false); }, false},
      {"the locked group destroyed", [&] { Object::destroy_immediate(outerGroup); }, true},
      {"the nearer group locked and enabled again", [&] {
         innerGroup->interactable = false;
         // Enabled only now, after being locked; it answers for itself, with the outer group
         // already gone.
         innerGroup->set_enabled(true);
       }, false},
  };
  for (const auto& [what, change, on] : steps) {
    SCOPED_TRACE(what);
    change();
    app.step();
    // Asks the tree directly, while the tint below shows what the button made of it in its frame;
    // the two have to agree.
    EXPECT_EQ(CanvasGroup::interactable_at(*image->game_object()), on);
    EXPECT_EQ(image->tint, on ? button->normal_color : button->disabled_color);
  }
}

TEST_F(WidgetsTest, ToggleFlipsAndReportsChanges) {
  Canvas* canvas = make_canvas();
  auto* toggle = make_image("toggle", canvas, {}, {50, 50}, 0.1f)->game_object()->add_component<Toggle>();
  Image* check = make_image("check", toggle, {}, {40, 40}, 0.2f);
  toggle->graphic = Handle<Graphic>(check);
  // A known start before the listener is added, so the first click turns it on.
  toggle->set_is_on_without_notify(false);
  std::vector<bool> seen;
  toggle->on_value_changed.add([&](bool on) { seen.push_back(on); });

  auto d = at({270, 480});
  toggle->on_pointer_click(d);
  toggle->on_pointer_click(d);
  toggle->set_is_on(false);  // no change, no event
  // Silent towards listeners, but the state and the check graphic still follow.
  toggle->set_is_on_without_notify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle->is_on());
  EXPECT_TRUE(check->enabled());
  toggle->set_is_on(false);
  EXPECT_FALSE(check->enabled());
  toggle->interactable = false;
  // Off before the click, so a click that got through would show as on.
  toggle->on_pointer_click(d);
  EXPECT_FALSE(toggle->is_on());
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
  Canvas* canvas = make_canvas();
  auto* group = canvas->game_object()->add_component<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    auto* t = make_image("t" + std::to_string(i), canvas, {i * 60.f, 0}, {50, 50}, 0.1f)
                  ->game_object()
                  ->add_component<Toggle>();
    // Joins the group before the listener is added, so events raised by joining would not enter
    // the log.
    t->set_group(group);
    t->on_value_changed.add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  toggles[0]->set_is_on(true);
  toggles[2]->set_is_on(true);
  // Turning on the third switches the first off, and that is reported before the new one's own
  // event.
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
  EXPECT_EQ(group->active_toggle(), toggles[2]);

  // The position does not matter here, as the handler is called on the toggle directly.
  auto d = at({});
  toggles[2]->on_pointer_click(d);  // the last one on stays on
  EXPECT_TRUE(toggles[2]->is_on());
  group->allow_switch_off = true;
  toggles[2]->on_pointer_click(d);
  EXPECT_FALSE(group->any_on());
}

TEST_F(WidgetsTest, SliderClampsRoundsAndReportsChanges) {
  Canvas* canvas = make_canvas();
  auto* slider = make_box("slider", canvas, {}, {200, 20})->game_object()->add_component<Slider>();
  // Done before listening; the lower end stays at its default, which the -3 case shows to be 0.
  slider->set_max_value(100);
  std::vector<float> seen;
  slider->on_value_changed.add([&](float v) { seen.push_back(v); });

  struct Case {
    bool whole;
    float set, expected;
  };
  // Values outside 0 to 100 stop at the ends, and with whole numbers on 25.5 becomes 26 and 41.2
  // becomes 41. The last case leaves 41 behind for the no-change check below.
  const Case cases[] = {{false, 25.5f, 25.5f}, {false, 150, 100}, {false, -3, 0}, {true, 25.5f, 26}, {true, 41.2f, 41}};
  for (const auto& c : cases) {
    slider->set_whole_numbers(c.whole);
    slider->set_value(c.set);
    EXPECT_EQ(slider->value(), c.expected) << c.set;
  }
  // Compared with the count so far, so the check does not depend on how many events the cases
  // raised.
  std::size_t events = seen.size();
  slider->set_value(41);  // unchanged
  slider->set_value_without_notify(10);
  EXPECT_EQ(seen.size(), events);
  EXPECT_EQ(slider->value(), 10);
  // (10 - 0) / (100 - 0) = 0.1.
  EXPECT_FLOAT_EQ(slider->normalized_value(), 0.1f);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndMovesItsFillAndHandle) {
  Canvas* canvas = make_canvas();
  auto* root = make_box("slider", canvas, {}, {200, 20});
  auto* slider = root->game_object()->add_component<Slider>();
  auto* fill_area = make_rect("fill area", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  // Zero width at the left end and full height. With no size of its own, its width comes entirely
  // from the anchors, which the slider moves.
  auto* fill = make_rect("fill", fill_area, {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {});
  auto* handle = make_box("handle", fill_area, {}, {10, 20});
  slider->fill_rect = Handle<RectTransform>(fill);
  slider->handle_rect = Handle<RectTransform>(handle);
  slider->set_min_value(0);
  slider->set_max_value(10);
  // Outside the range 0 to 10, so a missing event cannot pass for a value.
  float last = -1;
  slider->on_value_changed.add([&](float v) { last = v; });

  // The slider covers x from 170 to 370, so 220 is 50 / 200 = 0.25 of the way, and 0.25 * 10 =
  // 2.5.
  auto d = at({170 + 50, 480});  // a quarter along
  slider->on_pointer_down(d);
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
  EXPECT_NEAR(last, 2.5f, 1e-4f);
  d.position = {170 + 300, 480};  // dragged past the end
  slider->on_drag(d);
  EXPECT_EQ(slider->value(), 10);
  d.position = {170 + 150, 480};
  slider->on_drag(d);
  EXPECT_NEAR(fill->anchor_max().x, 0.75f, 1e-4f);
  // At three quarters the fill runs from x 170 to 320, 150 wide, and the handle is centred on its
  // right end.
  expect_rect_near(screen_rect(*fill), {170, 470, 150, 20});
  EXPECT_NEAR(screen_rect(*handle).center().x, 170 + 150, 1e-3f);

  slider->direction = Slider::Direction::RightToLeft;
  // The same point as the first press, now measured from the right: (1 - 0.25) * 10 = 7.5. The
  // fill hangs on the right end, so its left anchor moves to 1 - 0.75 = 0.25.
  d.position = {170 + 50, 480};
  slider->on_drag(d);
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
  EXPECT_NEAR(fill->anchor_min().x, 0.25f, 1e-4f);

  slider->interactable = false;
  // The left end would mean 10 in this direction, so an unchanged 7.5 shows that the drag was
  // ignored.
  d.position = {170, 480};
  slider->on_drag(d);
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
}

}  // namespace
}  // namespace uitest
