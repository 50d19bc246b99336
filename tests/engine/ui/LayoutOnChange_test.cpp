#include "UiTestSupport.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/tween/TransformTweens.h"

namespace uitest {
namespace {

// Two canvases, the first with a deep tree: a panel, a vertical group of rows, a label sized by its words at the
// bottom of a chain of nested boxes.
class LayoutOnChangeTest : public UiTest {
 public:
  LayoutOnChangeTest() {
    app.app().set_render_hook([] { RenderSystem::render(); });
    build();
  }

  void build() {
    rows.clear();
    menu = make_canvas("Menu");
    hud = make_canvas("Hud", 1);
    make_box("hud box", hud, {0, 300}, {200, 50});
    panel = make_box("panel", menu, {0, 0}, {400, 600});
    group = panel->game_object()->add_component<VerticalLayoutGroup>();
    group->spacing = 10;
    group->child_control_height = true;
    for (int i = 0; i < 3; ++i) rows.push_back(make_box("row" + std::to_string(i), panel, {}, {300, 80}));
    rows[1]->game_object()->add_component<LayoutElement>()->preferred_height = 120;
    auto* off = rows[0]->game_object()->add_component<LayoutElement>();
    off->preferred_height = 30;
    off->set_enabled(false);
    RectTransform* box = rows[2];
    for (int depth = 0; depth < 4; ++depth) box = make_rect("box", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, -10});
    deep = box;
    label = make_rect("label", deep, {0, 0}, {0, 0}, {0, 0}, {}, {10, 10})->game_object()->add_component<Text>();
    label->text = "words";
    label->wrap = false;
    label->game_object()->add_component<ContentSizeFitter>()->horizontal_fit =
        ContentSizeFitter::FitMode::PreferredSize;
    app.step();
    app.step();
  }

  std::uint64_t passes(Canvas* c) const { return c->layout_passes(); }
  // Where the frame left a rect on the screen, without a layout pass.
  static Rect shown(const RectTransform& rt) {
    Vector3 w[4];
    rt.current_world_corners(w);
    return {w[0].x, w[0].y, w[2].x - w[0].x, w[2].y - w[0].y};
  }
  // Every node's corners as the frame left them.
  std::vector<Rect> corners_of(Canvas* c) const {
    std::vector<Rect> out;
    for (RectTransform* rt : c->game_object()->get_components_in_children<RectTransform>()) out.push_back(shown(*rt));
    return out;
  }
  // What a pass over everything gives now: the frame must already have it.
  void expect_same_as_a_full_pass(Canvas* c) {
    std::vector<Rect> kept = corners_of(c);
    c->layout_layer_due();
    c->update_layout();
    std::vector<Rect> full = corners_of(c);
    ASSERT_EQ(kept.size(), full.size());
    for (std::size_t i = 0; i < kept.size(); ++i) expect_rect_near(kept[i], full[i]);
  }

  Canvas* menu;
  Canvas* hud;
  RectTransform* panel;
  VerticalLayoutGroup* group;
  std::vector<RectTransform*> rows;
  RectTransform* deep;
  Text* label;
};

TEST_F(LayoutOnChangeTest, AChangeDeepInATreeLaysOutOnlyItsCanvasOnce) {
  std::uint64_t menu_passes = passes(menu), hud_passes = passes(hud);
  app.run_frames(5);
  EXPECT_EQ(passes(menu), menu_passes) << "nothing changed, nothing laid out";
  EXPECT_EQ(passes(hud), hud_passes);

  deep->set_size_delta({-30, -30});
  app.step();
  EXPECT_EQ(passes(menu), menu_passes + 1);
  EXPECT_EQ(passes(hud), hud_passes) << "the other canvas keeps its layout";
  // Four boxes of 10 less than the one around them in a 300 x 80 row: 260 x 40, now 240 x 20, with the label at
  // its bottom-left corner, as the frame left them.
  Rect box = shown(*deep), words = shown(*label->rect_transform());
  EXPECT_NEAR(box.width, 240, 0.01f);
  EXPECT_NEAR(box.height, 20, 0.01f);
  EXPECT_NEAR(words.x, box.x, 0.01f);
  EXPECT_NEAR(words.y, box.y, 0.01f);
  expect_same_as_a_full_pass(menu);
  menu_passes = passes(menu);
  app.run_frames(3);
  EXPECT_EQ(passes(menu), menu_passes) << "a settled layout is not run again";
}

struct ChangeCase {
  const char* name;
  void (*change)(LayoutOnChangeTest&);
};

TEST_F(LayoutOnChangeTest, EachKindOfChangeLaysTheCanvasOutAsAFullPassWould) {
  const ChangeCase cases[] = {
      {"size", [](LayoutOnChangeTest& t) { t.rows[0]->set_size_delta({250, 80}); }},
      {"anchor", [](LayoutOnChangeTest& t) { t.deep->set_anchor_max({0.5f, 1}); }},
      {"pivot", [](LayoutOnChangeTest& t) { t.panel->set_pivot({0, 0}); }},
      {"anchored position", [](LayoutOnChangeTest& t) { t.panel->set_anchored_position({30, -40}); }},
      {"active flag", [](LayoutOnChangeTest& t) { t.rows[1]->game_object()->set_active(false); }},
      {"enabled flag", [](LayoutOnChangeTest& t) { t.rows[0]->game_object()->get_component<LayoutElement>()->set_enabled(true); }},
      {"child added", [](LayoutOnChangeTest& t) { UiTest::make_box("new row", t.panel, {}, {300, 60}); }},
      {"child removed", [](LayoutOnChangeTest& t) { Object::destroy_immediate(t.rows[0]->game_object()); }},
      {"child moved away", [](LayoutOnChangeTest& t) { t.rows[1]->transform()->set_parent(t.hud->transform(), false); }},
      {"sibling order", [](LayoutOnChangeTest& t) { t.rows[2]->transform()->set_as_first_sibling(); }},
      {"text", [](LayoutOnChangeTest& t) { t.label->text = "many more words than before"; }},
      {"font size", [](LayoutOnChangeTest& t) { t.label->font_size = 30; }},
      {"group spacing", [](LayoutOnChangeTest& t) { t.group->spacing = 40; }},
      {"preferred height",
       [](LayoutOnChangeTest& t) { t.rows[1]->game_object()->get_component<LayoutElement>()->preferred_height = 50; }},
      {"screen size", [](LayoutOnChangeTest&) { Display::set_screen_size({1080, 1920}); }},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh tree each time: the canvases of the case before are gone.
    for (Canvas* canvas : {menu, hud}) Object::destroy_immediate(canvas->game_object());
    Display::reset();
    build();
    std::uint64_t before = passes(menu);
    std::vector<Rect> old = corners_of(menu);
    c.change(*this);
    app.step();
    EXPECT_EQ(passes(menu), before + 1);
    EXPECT_NE(corners_of(menu), old) << "the change shows";
    expect_same_as_a_full_pass(menu);
  }
}

// A script that, in its update, grows the panel and then reads what lies inside it, before any layout of the frame.
class GrowAndRead : public Component {
 public:
  RectTransform* panel = nullptr;
  RectTransform* inner = nullptr;
  Rect rect_seen, corners_seen;
  void update() override {
    panel->set_size_delta(panel->size_delta() + Vector2{100, 0});
    rect_seen = inner->rect();
    Vector3 w[4];
    inner->world_corners(w);  // lays its canvas out first, as a script asks for it
    corners_seen = {w[0].x, w[0].y, w[2].x - w[0].x, w[2].y - w[0].y};
  }
};

TEST_F(LayoutOnChangeTest, ARectReadInTheFrameAfterAChangeIsTheNewOne) {
  auto* inner = make_rect("inner", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20});
  inner->game_object()->add_component<LayoutElement>()->ignore_layout = true;
  app.step();
  auto* script = GameObject::create("script")->add_component<GrowAndRead>();
  script->panel = panel;
  script->inner = inner;
  app.step();
  expect_rect_near(script->rect_seen, {-240, -290, 480, 580});
  expect_rect_near(script->corners_seen, {30, 190, 480, 580});
  // A row the group sizes: its width follows the panel's at once too.
  RectTransform* row = rows[0];
  row->set_anchors({0, 1}, {1, 1});
  row->set_size_delta({-40, 80});
  expect_rect_near(row->rect(), {-(panel->rect().width - 40) / 2, -40, panel->rect().width - 40, 80});
}

TEST_F(LayoutOnChangeTest, AMoveTweenOnARowTheGroupPlacesIsUndoneAsEveryFrameUndidIt) {
  RectTransform* row = rows[1];
  Rect placed = shown(*row);
  tweens::move_local_x(*row->transform(), row->transform()->local_position().x + 200, 0.5f);
  app.run_frames(10);
  expect_rect_near(shown(*row), placed);
  // A box the group leaves alone keeps what a tween did to it.
  Vector3 before = deep->transform()->position();
  tweens::move_local_x(*deep->transform(), deep->transform()->local_position().x + 50, 0.1f);
  app.run_frames(20);
  EXPECT_NEAR(deep->transform()->position().x, before.x + 50, 0.01f);
  expect_same_as_a_full_pass(menu);
}

}  // namespace
}  // namespace uitest
