/*
 * Checks where things may stand on the board: the grid of sixteen places, the life zone that
 * bounds it, and the dragging that keeps an object inside. The zone's rectangle is the common
 * ground, since grid points, random points and drag limits are all expected at numbers worked out
 * from it. The fixture sets that rectangle directly, and one test derives it from a screen area
 * through the camera instead. The drag tests send pointer events by hand and compare both the
 * object's position and the order of the events raised.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "board/CatGrid.h"
#include "board/CatsLifeZone.h"
#include "board/TapDragLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene2d/Camera.h"

namespace {

using boardtest::BoardTest;

// A board from (-2, -3) to (2, 3) under a camera that shows exactly it at 100 pixels a unit.
class BoardPlacementTest : public BoardTest {
 protected:
  BoardPlacementTest() {
    auto* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->set_tag("MainCamera");
    camera = cameraObject->add_component<engine::Camera>();
    // This is half the visible height, so 6 units fill 600 pixels and 4 units fill the 400 pixels
    // of width.
    camera->orthographic_size = 3;
    camera->set_target_size(engine::Vector2{400, 600});
    zone = engine::GameObject::create("CatsLifeZone")->add_component<CatsLifeZone>();
    zone->SetRect({-2, -3, 4, 6});
  }

  static float Distance(engine::Vector2 a, engine::Vector2 b) { return (a - b).magnitude(); }
  static float NearestNode(engine::Vector2 p) {
    // The huge start value makes an empty grid fail the distance checks instead of passing them.
    float best = 1e9f;
    for (engine::Vector2 node : CatGrid::Nodes()) best = std::min(best, Distance(p, node));
    return best;
  }
  static bool InRandomArea(engine::Vector2 p) {
    // Random board points: x in 0.8 of the width, y in 0.6 of the height, clamped to the board.
    return p.x >= -1.6f && p.x <= 1.6f && p.y >= -3.f && p.y <= 3.f;
  }

  engine::Camera* camera = nullptr;
  CatsLifeZone* zone = nullptr;
};

// Four columns and four rows start at the low corner. The last column is at -1.6 + 3 * 0.971 =
// 1.314, short of 1.8, and the last row at -2.4 + 3 * 1.275 = 1.425, short of 2.7.
TEST_F(BoardPlacementTest, TheGridCoversTheBoardButNeverItsRightEndOrItsTop) {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (engine::Vector2 n : CatGrid::Nodes()) {
    minX = std::min(minX, n.x), maxX = std::max(maxX, n.x);
    minY = std::min(minY, n.y), maxY = std::max(maxY, n.y);
  }
  // lo = (-1.6, -2.4), hi = (1.8, 2.7): x steps of 3.4 / 3.5, y steps of 5.1 / 4.
  EXPECT_FLOAT_EQ(minX, -1.6f);
  EXPECT_NEAR(maxX, -1.6f + 3 * 3.4f / 3.5f, 1e-5);
  EXPECT_FLOAT_EQ(minY, -2.4f);
  EXPECT_NEAR(maxY, -2.4f + 3 * 5.1f * 0.25f, 1e-5);
}

TEST_F(BoardPlacementTest, HeldAndNewPlacesLieCloseToAGridPoint) {
  // Only the addresses matter here: each one stands for a behaviour that holds a place, and the
  // values are never read.
  int owners[16];
  // The first call for an owner takes a place and may land up to 0.5 from a grid point. Later
  // calls by the same owner stay within 0.4 and take nothing more.
  for (int i = 0; i < 8; ++i) EXPECT_LE(NearestNode(CatGrid::GetTargetPosition(&owners[i])), 0.5f + 1e-5f);
  EXPECT_EQ(CatGrid::CountHeld(), 8);
  for (int round = 0; round < 5; ++round)
    for (int i = 0; i < 8; ++i) EXPECT_LE(NearestNode(CatGrid::GetTargetPosition(&owners[i])), 0.4f + 1e-5f);
  EXPECT_EQ(CatGrid::CountHeld(), 8) << "a behaviour keeps its one place";
  EXPECT_LE(NearestNode(CatGrid::GetRandomFreePosition()), 0.4f + 1e-5f);
  EXPECT_EQ(CatGrid::CountHeld(), 8) << "a free place is only looked at";
  CatGrid::RemoveCat(&owners[0]);
  EXPECT_EQ(CatGrid::CountHeld(), 7);
}

TEST_F(BoardPlacementTest, WithAllSixteenPlacesHeldNewcomersGetRandomBoardPoints) {
  int owners[17];
  // One owner for each grid point uses up the whole grid; the seventeenth address is kept for the
  // newcomer.
  for (int i = 0; i < 16; ++i) CatGrid::GetTargetPosition(&owners[i]);
  ASSERT_EQ(CatGrid::CountHeld(), 16);
  // The points are random, so the check is repeated to give a stray one a chance to show.
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(InRandomArea(CatGrid::GetRandomFreePosition()));
    EXPECT_TRUE(InRandomArea(CatGrid::GetTargetPosition(&owners[16])));
  }
  EXPECT_EQ(CatGrid::CountHeld(), 16) << "no place changed hands";
  EXPECT_LE(NearestNode(CatGrid::GetTargetPosition(&owners[3])), 0.4f + 1e-5f) << "a holder still gets its place";
}

TEST_F(BoardPlacementTest, OnAHybridsPlanetInRegionTwoTheTopComesDown) {
  EXPECT_FLOAT_EQ(CatsLifeZone::GetMaxYPositionOfSafeLifeZone(), 3);
  Planet().PlanetProgressData->SetActualRace(TypeRace::Hybrids);
  Planet().SetIdCurrentRegion(2);
  // The top drops from 3 to 3 * 0.65 = 1.95. It takes both the race and the region: with region 0
  // the old height is back at the end of the test.
  EXPECT_FLOAT_EQ(CatsLifeZone::GetMaxYPositionOfSafeLifeZone(), 3 * 0.65f);
  // Lays the grid out again under the lowered top before its points are read.
  CatGrid::Initialize();
  for (engine::Vector2 n : CatGrid::Nodes()) EXPECT_LT(n.y, 3 * 0.65f);
  for (int i = 0; i < 50; ++i) EXPECT_LE(CatsLifeZone::GetRandomVector2().y, 3 * 0.65f);
  // A height of 2.5 lies between 1.95 and 3, so the answer for this point depends on the region
  // alone.
  EXPECT_FALSE(CatsLifeZone::IsPointInZone({0, 2.5f}));
  Planet().SetIdCurrentRegion(0);
  EXPECT_TRUE(CatsLifeZone::IsPointInZone({0, 2.5f}));
}

TEST_F(BoardPlacementTest, TheSafeZoneTestLooksOnlyAtX) {
  EXPECT_TRUE(CatsLifeZone::IsPointInSafeZone({0.5f, 100}));
  EXPECT_FALSE(CatsLifeZone::IsPointInSafeZone({0.9f, 0}));  // safe x runs from -0.8 to 0.8
}

TEST_F(BoardPlacementTest, TheZoneIsReadFromItsScreenAreaThroughTheCamera) {
  // The area is given in fractions of the screen. Its left edge is 0.25 * 400 = 100 pixels, which
  // is (100 - 200) / 100 = -1 in the world, and its bottom is 300 pixels, which is 0. The size of
  // 200 by 300 pixels becomes 2 by 3 units.
  zone->screenArea = {0.25f, 0.5f, 0.5f, 0.5f};
  zone->Calculate();
  const engine::Rect r = zone->LifeZoneRect();
  EXPECT_FLOAT_EQ(r.x, -1);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.width, 2);
  EXPECT_FLOAT_EQ(r.height, 3);
}

// A draggable box 0.4 units high, pressed at its centre.
class TapDragTest : public BoardPlacementTest {
 protected:
  TapDragTest() {
    object = engine::GameObject::create("Box");
    object->add_component<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
    drag = object->add_component<TapDragLogic>();
    drag->Init();
    // Each event leaves a word in one shared list, so a test can compare both the number and the
    // order of what was raised.
    drag->ClickEvent.add([this] { events.push_back("click"); });
    drag->StartDragEvent.add([this] { events.push_back("start"); });
    drag->DragEvent.add([this] { events.push_back("drag"); });
    drag->EndDragEvent.add([this] { events.push_back("end"); });
  }
  // Pointer at a world point: the camera shows the board at 100 pixels a unit from (200, 300).
  static engine::PointerEventData At(engine::Vector2 world) {
    engine::PointerEventData data;
    data.position = {200 + world.x * 100, 300 + world.y * 100};
    return data;
  }
  engine::Vector3 Position() const { return object->transform().local_position(); }

  engine::GameObject* object = nullptr;
  TapDragLogic* drag = nullptr;
  std::vector<std::string> events;
};

// Across the board the centre itself is limited, to 2 either way. Up and down the edge of the box
// is limited, so the centre stops half a box short, at 3 - 0.2 = 2.8.
TEST_F(TapDragTest, ADragFollowsThePointerWithinTheBoard) {
  auto data = At({0, 0});
  drag->on_begin_drag(data);
  data = At({1, 1});
  drag->on_drag(data);
  EXPECT_NEAR(Position().x, 1, 1e-5);
  EXPECT_NEAR(Position().y, 1, 1e-5);
  data = At({5, 10});
  drag->on_drag(data);
  EXPECT_NEAR(Position().x, 2, 1e-5) << "the centre stays within the board's width";
  EXPECT_NEAR(Position().y, 2.8, 1e-5) << "the top edge stays under the top";
  data = At({-5, -10});
  drag->on_drag(data);
  EXPECT_NEAR(Position().x, -2, 1e-5);
  EXPECT_NEAR(Position().y, -2.8, 1e-5) << "the bottom edge stays over the bottom";
  drag->on_end_drag(data);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "drag", "drag", "drag", "end"}));
}

// Of the three clicks the first and the last are reported. The one straight after the drag is
// dropped, and it uses up the block, so the next gets through.
TEST_F(TapDragTest, TheFirstClickAfterADragIsSwallowedOnce) {
  auto data = At({0, 0});
  drag->on_pointer_click(data);
  drag->on_begin_drag(data);
  drag->on_end_drag(data);
  drag->on_pointer_click(data);
  drag->on_pointer_click(data);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "start", "end", "click"}));
}

TEST_F(TapDragTest, AForbiddenDragIsCancelledAndRaisesNothing) {
  drag->SetDraggable(false);
  auto data = At({0, 0});
  // A cancelled drag is seen by this handle being cleared, so it has to be set first or the check
  // would prove nothing.
  data.pointer_drag = object->handle();
  drag->on_begin_drag(data);
  EXPECT_FALSE(data.pointer_drag);
  EXPECT_TRUE(events.empty());

  drag->SetDraggable(true);
  data = At({0, 0});
  // This drag begins while it is allowed, so its start is reported; only then is dragging switched
  // off.
  drag->on_begin_drag(data);
  drag->SetDraggable(false);
  data.pointer_drag = object->handle();
  data = At({1, 1});
  // At() returns fresh data without a handle, so it is set again for this step.
  data.pointer_drag = object->handle();
  drag->on_drag(data);
  EXPECT_FALSE(data.pointer_drag) << "switched off during the drag: cancelled at the next step";
  // Once cancelled, the drag reports no end either, and the object has not moved from where it
  // stood.
  drag->on_end_drag(data);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  EXPECT_NEAR(Position().x, 0, 1e-5);
}

}  // namespace
