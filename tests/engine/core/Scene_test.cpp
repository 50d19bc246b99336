/*
 * Boots small scenes and checks when a scene change takes effect and in what order objects hear of
 * it. The scenes are registered as functions that create objects, and Recorder components note
 * their callbacks in a shared trace for the tests to compare. load_scene_now swaps at once,
 * load_scene waits for the end of the frame, and load_scene_async can be held before activation.
 * Init brings a Loader that asks for Main in frame 2, so a test that runs that far has this
 * request as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"

using namespace engine;
using coretest::EngineTest;
using coretest::note;
using coretest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Its note is taken right after the call, in the same update, and so shows that the old scene is
// still the active one.
class Loader : public Component {
 public:
  void update() override {
    if (Time::frame_count() != 2) return;
    SceneManager::load_scene("Main");
    note("after load call in " + SceneManager::active_scene_name());
  }
};

class SceneTest : public EngineTest {
 protected:
  // The order of creation matters: the tests expect awake, enable and start in the order one, two,
  // kid.
  SceneTest() {
    SceneManager::register_scene("Init", [] {
      GameObject::create("init")->add_component<Recorder>("init");
      GameObject::create("loader")->add_component<Loader>();
    });
    SceneManager::register_scene("Main", [] {
      GameObject::create("one")->add_component<Recorder>("one");
      GameObject* two = GameObject::create("two");
      two->add_component<Recorder>("two");
      GameObject::create("two.child", &two->transform())->add_component<Recorder>("kid");
    });
  }
};

TEST_F(SceneTest, AllCreatedCallbacksOfASceneRunBeforeAnyStartAndHooksRunBetween) {
  auto hook = StartupHooks::register_hook([] { note("hook"); });
  app.boot("Init");
  app.step();
  // The hook sits in a static registry, not in the app, so it is taken out before another test
  // boots.
  StartupHooks::remove(hook);
  EXPECT_THAT(traced("init"), ElementsAre("init.awake", "init.enable", "init.start", "init.update", "init.late"));
  // Entries 0 and 1 are init.awake and init.enable; the loader notes nothing before frame 2.
  auto all = traced();
  EXPECT_EQ(all[2], "hook");  // after the scene's objects woke, before start

  coretest::trace().clear();
  SceneManager::load_scene_now("Main");
  EXPECT_THAT(traced(), ElementsAre("init.disable", "init.destroy", "one.awake", "one.enable", "two.awake",
                                    "two.enable", "kid.awake", "kid.enable"));
  coretest::trace().clear();
  app.step();
  EXPECT_THAT(traced("start"), ElementsAre("one.start", "two.start", "kid.start"));
}

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndKeptObjectsSurvive) {
  std::string loaded;
  SceneManager::scene_loaded().add([&](const std::string& name) { loaded = name; });
  app.boot("Init");
  GameObject* keeper = GameObject::create("keeper");
  GameObject* kept_child = GameObject::create("kept child", &keeper->transform());
  SceneManager::dont_destroy_on_load(kept_child);  // keeps its whole root
  // A handle turns false once its object is destroyed, where a raw pointer would dangle.
  Handle<GameObject> init(GameObject::find("init"));
  app.step();
  app.step();  // frame 2: the loader asks for Main
  EXPECT_THAT(traced("after load"), ElementsAre("after load call in Init"));
  auto late = std::find(coretest::trace().begin(), coretest::trace().end(), "init.late");
  auto gone = std::find(coretest::trace().begin(), coretest::trace().end(), "init.destroy");
  EXPECT_LT(late, gone);  // the old scene finished its frame first
  EXPECT_FALSE(init);
  EXPECT_EQ(SceneManager::active_scene_name(), "Main");
  EXPECT_EQ(loaded, "Main");
  EXPECT_NE(GameObject::find("keeper"), nullptr);
  EXPECT_EQ(kept_child->scene_name(), "DontDestroyOnLoad");
  EXPECT_EQ(GameObject::find("one")->scene_name(), "Main");
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  app.boot("Init");
  auto op = SceneManager::load_scene_async("Main");
  ASSERT_NE(op, nullptr);
  op->set_allow_scene_activation(false);
  EXPECT_FALSE(op->is_done());
  // These frames include the loader's own request for Main in frame 2, and Init still stays active
  // while the operation is held.
  app.run_frames(3);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->is_done());
  EXPECT_EQ(SceneManager::active_scene_name(), "Init");

  op->set_allow_scene_activation(true);
  app.step();
  EXPECT_TRUE(op->is_done());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_EQ(SceneManager::active_scene_name(), "Main");
}

TEST_F(SceneTest, RoutineWaitingOnAnAsyncLoadGoesOnOnceItIsDone) {
  app.boot("Init");
  auto* waiter = GameObject::create("waiter");
  // Without this the change to Main would destroy the waiter, and its routine could not go on to
  // write the note.
  SceneManager::dont_destroy_on_load(waiter);
  auto* r = waiter->add_component<Recorder>("w");
  auto op = SceneManager::load_scene_async("Main");
  // The operation is a parameter, so the coroutine frame holds its own copy of the shared pointer
  // across the wait. A capture would live in the lambda object instead.
  auto body = [](std::shared_ptr<SceneLoadOperation> op) -> Routine {
    co_await op;
    note("loaded " + SceneManager::active_scene_name());
  };
  r->start_routine(body(op));
  EXPECT_TRUE(app.run_until([&] { return !traced("loaded").empty(); }, 5));
  EXPECT_THAT(traced("loaded"), ElementsAre("loaded Main"));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
  app.boot("Init");
  SceneManager::load_scene("Nowhere");
  EXPECT_EQ(SceneManager::load_scene_async("Nowhere"), nullptr);
  app.step();
  EXPECT_EQ(SceneManager::active_scene_name(), "Init");
  // One line for each of the two refused calls.
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
