// The space-merge minigame's pieces on the main board: the label pool, the merge flash, the grid, a planet.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "board/CatsLifeZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"
#include "goals/spacemerge/ClickCatcher.h"
#include "goals/spacemerge/MergeExplosion.h"
#include "goals/spacemerge/MinigamePool.h"
#include "goals/spacemerge/PlanetElement.h"
#include "goals/spacemerge/SpaceGrid.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;
using namespace SpaceMergeMinigame;

// The name under which SetUp registers the label and which the pool test hands to its pool.
constexpr const char* LabelTemplate = "Tests/MinusTimeLabel";

// Runs the pieces inside a started game, since they need its frames, camera and board zone. The
// tests build the objects by hand and let the driver pass the time.
class SpaceMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    // Registered templates may outlive a fixture, so the label is registered only when no earlier
    // test has done so.
    if (!engine::Templates::has(LabelTemplate))
      engine::Templates::register_template(LabelTemplate, [](engine::GameObject& root) {
        // The handles are set here because the label draws through them, and the pool's test reads
        // the text's layer, order and alpha from them.
        auto* label = root.add_component<MinusTimeTextObject>();
        label->renderer = engine::Handle<engine::SpriteRenderer>(root.add_component<engine::SpriteRenderer>());
        label->textRenderer = engine::Handle<engine::TextMesh>(root.add_component<engine::TextMesh>());
      });
  }
  GameDriver game;
};

// Leaves z out: the pieces may lie at different depths, and only their place on the board matters.
float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(SpaceMergeTest, ThePoolGrowsToThirtyOneLabelsAndThenAnswersNoneUntilOneIsFree) {
  auto* object = engine::GameObject::create("Pool");
  auto* pool = object->add_component<MinigamePool>();
  // Set before the first step, in which the pool fills itself from this template.
  pool->labelTemplate = LabelTemplate;
  game.Step();
  ASSERT_EQ(pool->poolList.size(), static_cast<std::size_t>(MinigamePool::StartCount));
  EXPECT_EQ(pool->poolList.front()->textRenderer->sorting_layer(), "game");
  EXPECT_EQ(pool->poolList.front()->textRenderer->sorting_order(), 2);
  std::set<MinusTimeTextObject*> spawned;
  for (int i = 0; i < 31; ++i) {
    MinusTimeTextObject* label = pool->GetMinusTimeObject();
    ASSERT_NE(label, nullptr) << i;
    // Spawning starts the label's rise and so makes it busy. Without it the pool could answer with
    // the same free label again, and the set would not reach 31.
    label->Spawn({0, 0, 0});
    spawned.insert(label);
  }
  EXPECT_EQ(spawned.size(), 31u);
  EXPECT_EQ(pool->poolList.size(), 31u);
  EXPECT_EQ(pool->GetMinusTimeObject(), nullptr) << "31 animating: none";
  // Halfway through the rise: the label has left y 0 and begun to fade. After another 0.4 s it is
  // over and the label is free.
  game.Seconds(0.4);
  const MinusTimeTextObject& rising = *pool->poolList.front();
  EXPECT_GT(rising.transform()->position().y, 0.4f);
  EXPECT_LT(rising.textRenderer->alpha(), 0.6f);
  game.Seconds(0.4);
  MinusTimeTextObject* again = pool->GetMinusTimeObject();
  ASSERT_NE(again, nullptr) << "free once it has risen";
  EXPECT_FALSE(again->game_object()->active_self());
  // The free label was reused, so the list has not grown beyond its limit.
  EXPECT_EQ(pool->poolList.size(), 31u);
}

TEST_F(SpaceMergeTest, AnExplosionUnderWayRefusesASecondAndTakesThePicturesColour) {
  auto* object = engine::GameObject::create("Explosion");
  auto* explosion = object->add_component<MergeExplosion>();
  auto* image = engine::GameObject::create("Flash");
  image->transform().set_parent(&object->transform(), false);
  auto* renderer = image->add_component<engine::SpriteRenderer>();
  // Given before Explode, which takes the explosion's colour from the picture.
  renderer->set_color({0.2f, 0.6f, 1, 1});
  explosion->explosionImage = engine::Handle<engine::SpriteRenderer>(renderer);
  explosion->Explode();
  EXPECT_FALSE(explosion->IsAvailable());
  EXPECT_EQ(explosion->explosionColor, (engine::Color{0.2f, 0.6f, 1, 1}));
  game.Seconds(0.5);
  const float grown = renderer->transform()->local_scale().x;
  EXPECT_GT(grown, 6);
  explosion->Explode();
  // No time passes between the two readings, so exact equality is right: a restart would have
  // changed the scale the first explosion had reached.
  EXPECT_EQ(renderer->transform()->local_scale().x, grown) << "the second is refused, the first goes on";
  game.Seconds(0.5);
  // One second after the first start the flash is over, its picture is hidden and a new explosion
  // is allowed.
  EXPECT_TRUE(explosion->IsAvailable());
  EXPECT_FALSE(image->active_self());
}

TEST_F(SpaceMergeTest, TheGridHandsOutSixteenPlacesKeepsThemAndGivesTheSeventeenthARandomPoint) {
  // A board of a fixed share of the screen, whatever room the main screen's controls leave the real one: its
  // nodes lie far enough apart for a scattered place to stay nearest its own.
  CatsLifeZone* zone = CatsLifeZone::Current();
  ASSERT_NE(zone, nullptr);
  zone->screenArea = {0.06f, 0.2f, 0.88f, 0.56f};
  // Applies the new area. It has to come before the grid is initialized, as the grid lays its
  // nodes out over the zone.
  zone->Calculate();
  SpaceGrid grid;
  grid.Initialize();
  std::vector<engine::GameObject*> objects;
  std::vector<PlanetElement*> elements;
  // One planet more than the grid has places, to see what the last one gets.
  for (int i = 0; i < 17; ++i) {
    objects.push_back(engine::GameObject::create("Planet"));
    elements.push_back(objects.back()->add_component<PlanetElement>());
  }
  // Places are scattered around their nodes, so the test recognises a place by the node closest to
  // it. The search starts at -1, which lets the first node win without a comparison.
  const auto nearestNode = [&](engine::Vector3 p) {
    int best = -1;
    for (int n = 0; n < SpaceGrid::Size; ++n)
      if (best < 0 || Distance(p, grid.Nodes()[n]) < Distance(p, grid.Nodes()[best])) best = n;
    return best;
  };
  std::set<std::pair<float, float>> places;
  for (int i = 0; i < 16; ++i) {
    const engine::Vector3 p = grid.GetTargetPosition(elements[i]);
    const engine::Vector3 node = grid.Nodes()[nearestNode(p)];
    EXPECT_LE(Distance(p, node), 0.5f + 1e-4f) << i;
    // The node is stored, not the scattered point: two planets on one node would have different
    // points but leave fewer than 16 entries.
    places.insert({node.x, node.y});
  }
  EXPECT_EQ(places.size(), 16u) << "a place each";
  const engine::Vector3 random = grid.GetTargetPosition(elements[16]);
  EXPECT_TRUE(CatsLifeZone::IsPointInZone({random.x, random.y}));
  EXPECT_TRUE(CatsLifeZone::IsPointInZone({grid.GetRandomFreePosition().x, grid.GetRandomFreePosition().y}));

  // A kept place comes back, scattered less.
  const engine::Vector3 first = grid.GetTargetPosition(elements[3]);
  const engine::Vector3 second = grid.GetTargetPosition(elements[3]);
  EXPECT_EQ(nearestNode(first), nearestNode(second));
  EXPECT_LE(Distance(second, grid.Nodes()[nearestNode(second)]), 0.4f + 1e-4f);
  // Freed, it goes to the next one asking.
  const engine::Vector3 freed = grid.Nodes()[nearestNode(second)];
  grid.RemoveCat(elements[3]);
  // The seventeenth planet holds no place of its own yet, so it takes the single one that is free,
  // with the wider scatter of a first visit.
  const engine::Vector3 taken = grid.GetTargetPosition(elements[16]);
  EXPECT_LE(Distance(taken, freed), 0.5f + 1e-4f);
}

TEST_F(SpaceMergeTest, APlanetTappedOnTheBoardAsksForAPairAndItsPictureGlidesAfterIt) {
  auto* object = engine::GameObject::create("Planet");
  // Starts at 0.6 so that the 0.8 found later can only come from SetElementData.
  object->add_component<engine::CircleCollider2D>(0.6f);
  auto* element = object->add_component<PlanetElement>();
  // The picture is an object of its own, not a child of the planet, so it can lag behind while the
  // planet itself is already in place.
  auto* picture = engine::GameObject::create("Picture");
  element->renderer = engine::Handle<engine::SpriteRenderer>(picture->add_component<engine::SpriteRenderer>());
  element->Init();
  element->SetElementData(4, std::nullopt, 1.5f, 0.8f);
  EXPECT_EQ(element->ID(), 4);
  EXPECT_FLOAT_EQ(object->get_component<engine::CircleCollider2D>()->radius, 0.8f);
  EXPECT_FLOAT_EQ(picture->transform().local_scale().x, 1.5f);
  element->SetActive(true);
  EXPECT_TRUE(element->IsActive());
  int pairs = 0;
  std::vector<engine::Vector3> clicks;
  // Counts a call only if the planet passes itself, so a wrong sender would leave the count at 0.
  element->SetFindPairCallback([&](PlanetElement* asking) { pairs += asking == element ? 1 : 0; });
  element->SetClickCallback([&](engine::Vector3 at) { clicks.push_back(at); });
  // Above the board's creatures.
  const engine::Vector3 place{0, CatsLifeZone::GetMaxPointOfCatsLifeZone().y - 0.5f, -5};
  element->SetPosition(place);
  // SetPosition moves the planet, while its picture begins at a fixed start and has to glide over.
  EXPECT_EQ(picture->transform().local_position(), PlanetElement::PictureStart);
  // Few enough frames to catch the picture on its way: it has left the start but is nearer to the
  // goal than the start was.
  game.Frames(3);
  const engine::Vector3 gliding = picture->transform().local_position();
  EXPECT_GT(gliding.y, PlanetElement::PictureStart.y) << "on its way";
  EXPECT_LT(Distance(gliding, place), Distance(PlanetElement::PictureStart, place));

  // The click is aimed at the planet, where its collider is, and not at the picture, which is
  // still gliding. Going through the camera makes it fit any window size.
  const engine::Vector3 screen = engine::Camera::main()->world_to_screen(object->transform().position());
  game.ClickAt({screen.x, screen.y});
  EXPECT_EQ(pairs, 1);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_FLOAT_EQ(clicks[0].y, place.y);

  element->SetActive(false);
  EXPECT_FALSE(object->active_self());
  // The picture is a separate object, so switching the planet off has to hide it explicitly.
  EXPECT_FALSE(picture->active_self());
}

TEST_F(SpaceMergeTest, TheClickCatcherHandsOverTheWorldPointOfATap) {
  auto* object = engine::GameObject::create("Catcher");
  object->add_component<engine::CircleCollider2D>(1.f);
  // Half a unit above the zone of the creatures, so that none of them takes the tap.
  const engine::Vector3 place{1, CatsLifeZone::GetMaxPointOfCatsLifeZone().y - 0.5f, -5};
  object->transform().set_position(place);
  std::vector<engine::Vector3> points;
  object->add_component<ClickCatcher>()->SetCallback([&](engine::Vector3 at) { points.push_back(at); });
  const engine::Vector3 screen = engine::Camera::main()->world_to_screen(place);
  game.ClickAt({screen.x, screen.y});
  ASSERT_EQ(points.size(), 1u);
  // The tap goes from world to screen and back again, so a little is left for rounding.
  EXPECT_NEAR(points[0].x, place.x, 0.05f);
  EXPECT_NEAR(points[0].y, place.y, 0.05f);
  // The catcher lies at z -5, but the point handed over is on the plane z 0.
  EXPECT_EQ(points[0].z, 0);
}

}  // namespace
