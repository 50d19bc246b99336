/*
 * Checks how animation tracks, a rest sprite and named bones decide what one object draws and
 * where. The fixture registers clips whose sprites have names, so a test can set a track, move
 * time on and read the shown frame as a name. The frame shown is the track time multiplied by the
 * frame rate, rounded down. Time moves either through advance() or through the running app, and
 * the tracks keep their state between those steps.
 */
#include "engine/scene2d/SkeletonAnimation.h"
#include "SceneTestSupport.h"

namespace scenetest {
namespace {

class SkeletonAnimationTest : public SceneTest {
 protected:
  SkeletonAnimationTest() {
    object = GameObject::create("box");
    skeleton = object->add_component<SkeletonAnimation>();
    // Drawn whenever no track supplies a frame, so an object without an animation still shows
    // something.
    skeleton->set_rest_sprite(sprite_named("rest"));
    // "expl": 4 frames at 10 fps = 0.4 s; "idle": 2 frames at 4 fps = 0.5 s.
    skeleton->add_animation("expl",
                            {{sprite_named("e0"), sprite_named("e1"), sprite_named("e2"), sprite_named("e3")}, 10});
    skeleton->add_animation("idle", {{sprite_named("i0"), sprite_named("i1")}, 4});
    skeleton->add_animation("coin_jump", {{}, 30, 0.3f});  // timing only, no frames
  }
  // Builds a new list on each call, so it shows the state at that moment.
  std::vector<std::string> drawn() { return drawn_names(); }

  GameObject* object = nullptr;
  SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonAnimationTest, TracksPlayOnceOrLoop) {
  EXPECT_EQ(drawn(), std::vector<std::string>{"rest"});
  EXPECT_EQ(skeleton->current_animation(0), "");
  // An empty track does not count as complete.
  EXPECT_FALSE(skeleton->is_complete(0));

  ASSERT_TRUE(skeleton->set_animation(0, "idle", true));
  ASSERT_TRUE(skeleton->set_animation(1, "coin_jump", false));
  // Track 0 is at 0.3 s x 4 fps = 1.2, so frame 1. Track 1 has just reached its 0.3 s, and
  // reaching the end already counts as complete.
  skeleton->advance(0.3f);
  EXPECT_EQ(drawn(), std::vector<std::string>{"i1"});  // the frameless track shows the one below
  EXPECT_TRUE(skeleton->is_complete(1));
  EXPECT_EQ(skeleton->current_animation(1), "coin_jump");  // stays until cleared
  // 0.6 s in a loop of 0.5 s leaves 0.1 s, and 0.1 x 4 = 0.4 is frame 0 again. A looping track
  // does not become complete by passing its end.
  skeleton->advance(0.3f);
  EXPECT_FALSE(skeleton->is_complete(0));
  EXPECT_NEAR(skeleton->track_time(0), 0.1f, 1e-5f);  // wrapped
  EXPECT_EQ(drawn(), std::vector<std::string>{"i0"});

  // Replacing an animation starts the track again from zero, hence "e0" at once, without any
  // advance.
  ASSERT_TRUE(skeleton->set_animation(0, "expl", false));
  EXPECT_EQ(drawn(), std::vector<std::string>{"e0"});
  // 0.25 s x 10 fps = 2.5, the middle of frame 2, so a small difference in the app's time steps
  // cannot change the result.
  app.run_seconds(0.25);  // update() drives it on game time
  EXPECT_EQ(drawn(), std::vector<std::string>{"e2"});
  EXPECT_FALSE(skeleton->is_complete(0));
  app.run_seconds(1.0);
  EXPECT_TRUE(skeleton->is_complete(0));
  EXPECT_EQ(drawn(), std::vector<std::string>{"e3"});  // holds the last frame

  // Track 1 still holds "coin_jump", but that has no frames, so drawing falls back to the rest
  // sprite.
  skeleton->clear_track(0);
  EXPECT_EQ(skeleton->current_animation(0), "");
  EXPECT_EQ(drawn(), std::vector<std::string>{"rest"});
}

TEST_F(SkeletonAnimationTest, UnknownAnimationLeavesTheTrack) {
  ASSERT_TRUE(skeleton->set_animation(0, "idle", true));
  // A failed call returns false, writes one log line and leaves the running animation in place.
  EXPECT_FALSE(skeleton->set_animation(0, "nope", false));
  EXPECT_EQ(skeleton->current_animation(0), "idle");
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SkeletonAnimationTest, AlphaOrderAndEnabledLikeAnyRenderer) {
  GameObject* other = GameObject::create("other");
  add_sprite(other, "Default", 5);
  skeleton->set_alpha(0.4f);
  // 6 against the other sprite's 5 puts the skeleton last, which is why its quad is read at index
  // 1 below.
  skeleton->set_sorting_order(6);
  DrawList list = build();
  EXPECT_EQ(drawn_names(list), (std::vector<std::string>{"other", "rest"}));
  EXPECT_FLOAT_EQ(list.all_of<QuadItem>()[1]->color.a, 0.4f);
  skeleton->set_enabled(false);
  EXPECT_EQ(drawn(), std::vector<std::string>{"other"});
}

// The bone offset goes through scale, then rotation, then the parent: (1, 0) becomes (2, 0), a
// quarter turn makes it (0, 2), and the parent's (2, 3) brings it to (2, 5).
TEST_F(SkeletonAnimationTest, BoneWorldPositionFollowsTheTransform) {
  skeleton->set_bone("coin", {1, 0});
  GameObject* parent = GameObject::create("parent");
  parent->transform().set_position({2, 3, 0});
  // With false the local position stays (0, 0), so the object moves to its parent. If it kept its
  // world position, the bone would end at (0, 2).
  object->transform().set_parent(&parent->transform(), false);
  object->transform().set_local_scale({2, 2, 1});
  object->transform().set_local_rotation_z(90);

  Vector3 bone = skeleton->bone_world_position("coin");
  EXPECT_NEAR(bone.x, 2, 1e-5f);
  EXPECT_NEAR(bone.y, 5, 1e-5f);
  EXPECT_TRUE(skeleton->has_bone("coin"));

  // An unknown name answers with the object's own position, so a caller that must tell the two
  // apart has to ask has_bone().
  Vector3 missing = skeleton->bone_world_position("nope");
  EXPECT_EQ(missing, object->transform().position());
}

}  // namespace
}  // namespace scenetest
