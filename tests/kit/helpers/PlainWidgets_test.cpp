/*
 * Checks the helpers that build interface rectangles and pictures under a parent. The fixture
 * makes one root rectangle for each test; table rows are turned into child parts, and their
 * anchors, sizes and image settings are read back. Parts of earlier rows stay under the root,
 * which does not matter because the checks look only at the part just made.
 */
#include "kit/helpers/PlainWidgets.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"

namespace {

class PlainWidgetsTest : public gametest::GameTest {
 protected:
  PlainWidgetsTest() { root = engine::RectTransform::create("Root"); }
  engine::RectTransform* root = nullptr;
};

// The screens built with the kit rely on these: a plain picture lets touches through and keeps its aspect unless
// told, a sliced one draws its borders, and a picture with no art waits for its sprite.
TEST_F(PlainWidgetsTest, APictureFitsAndTakesTouchesAsAsked) {
  using Fit = PlainWidgets::Fit;
  // In these rows only Aspect sets preserve_aspect and only Sliced changes the image type; Stretch
  // leaves both off.
  struct Case {
    const char* art;
    bool takesTouches;
    Fit fit;
    bool aspect;
    engine::ui::Image::Type type;
  } cases[] = {
      {"ui/badges/dot", false, Fit::Aspect, true, engine::ui::Image::Type::Simple},
      {"ui/badges/dot", true, Fit::Stretch, false, engine::ui::Image::Type::Simple},
      {"ui/hud/counter", false, Fit::Sliced, false, engine::ui::Image::Type::Sliced},
      {nullptr, true, Fit::Aspect, true, engine::ui::Image::Type::Simple},
  };
  for (const Case& c : cases) {
    auto* rect = PlainWidgets::Part("Picture", root->transform(), {0, 0}, {64, 64});
    engine::ui::Image* image = PlainWidgets::Picture(*rect, c.art, c.takesTouches, c.fit);
    // Names the row in a failure. The null check is needed because a std::string cannot be built
    // from a null pointer.
    const std::string what = std::string(c.art ? c.art : "no art") + " " + std::to_string(static_cast<int>(c.fit));
    EXPECT_EQ(image->game_object(), rect->game_object()) << what;
    // With null art the optional stays empty, yet the other settings are still applied.
    EXPECT_EQ(image->sprite.has_value(), c.art != nullptr) << what;
    EXPECT_EQ(image->raycast_target, c.takesTouches) << what;
    EXPECT_EQ(image->preserve_aspect, c.aspect) << what;
    EXPECT_EQ(image->type, c.type) << what;
  }
}

TEST_F(PlainWidgetsTest, APartSitsAtItsAnchorAndAStretchedOneFillsItsParent) {
  struct Case {
    engine::Vector2 anchor;
    engine::Vector2 position;
  } cases[] = {{{0.5f, 0.5f}, {0, 40}}, {{1, 1}, {-28, -28}}, {{0, 0.5f}, {20, 0}}};
  for (const Case& c : cases) {
    // Both anchors lie on one point, so size_delta is the plain size and the position runs from
    // that point to the centre pivot: at anchor {1, 1}, {-28, -28} puts the centre 28 left of and
    // 28 below the parent's top right corner.
    auto* part = PlainWidgets::Part("Part", root->transform(), c.anchor, c.position, {90, 60});
    EXPECT_EQ(part->transform()->parent(), root->transform());
    EXPECT_EQ(part->anchor_min(), c.anchor);
    EXPECT_EQ(part->anchor_max(), c.anchor);
    EXPECT_EQ(part->pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(part->anchored_position(), c.position);
    EXPECT_EQ(part->size_delta(), (engine::Vector2{90, 60}));
  }
  auto* centred = PlainWidgets::Part("Centred", root->transform(), {0, 40}, {90, 60});
  EXPECT_EQ(centred->anchor_min(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(centred->anchored_position(), (engine::Vector2{0, 40}));

  auto* filled = PlainWidgets::Stretched("Filled", root->transform());
  EXPECT_EQ(filled->anchor_min(), (engine::Vector2{0, 0}));
  EXPECT_EQ(filled->anchor_max(), (engine::Vector2{1, 1}));
  // With the anchors on opposite corners, size_delta is the difference from the parent's size, so
  // zero is an exact fit.
  EXPECT_EQ(filled->size_delta(), (engine::Vector2{0, 0}));
}

}  // namespace
