/*
 * Pins down when components are woken, enabled, started, updated and destroyed, and what becomes
 * of passes, handles, routines and subscriptions when objects change in mid-frame. Recorder
 * components add lines such as "a.awake" to a shared trace, and Hook runs a test's own function
 * inside a callback, so a test can act at an exact point of a frame. The tests advance the
 * fixture's app and compare the trace, whole or filtered by a piece of text, with the expected
 * order. Passes visit components in creation order, so the order of the create calls is part of
 * many tests. Some clear the trace first to look at one later frame alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

using namespace engine;
using coretest::EngineTest;
using coretest::note;
using coretest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs a function from one of its callbacks.
class Hook : public Component {
 public:
  // Any of these may stay empty, and its callback then does nothing. The Hook is passed in so that
  // a function can reach its object or clear itself.
  std::function<void(Hook&)> on_awake, on_start, on_update, on_destroyed;
  void awake() override {
    if (on_awake) on_awake(*this);
  }
  void start() override {
    if (on_start) on_start(*this);
  }
  void update() override {
    if (on_update) on_update(*this);
  }
  void on_destroy() override {
    if (on_destroyed) on_destroyed(*this);
  }
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, CreatedAndEnabledRunInsideAddStartWaitsForTheFrame) {
  GameObject* o = GameObject::create("o");
  o->add_component<Recorder>("a");
  EXPECT_THAT(traced(), ElementsAre("a.awake", "a.enable"));
  app.step();
  EXPECT_THAT(traced(), ElementsAre("a.awake", "a.enable", "a.start", "a.update", "a.late"));
  coretest::trace().clear();
  // A second frame brings update and late again but no second start.
  app.step();
  EXPECT_THAT(traced(), ElementsAre("a.update", "a.late"));
}

TEST_F(LifecycleTest, InactiveObjectsWakeAtFirstActivationAndStartOnlyOnce) {
  GameObject* parent = GameObject::create("parent");
  parent->set_active(false);
  GameObject* child = GameObject::create("child", &parent->transform());
  auto* r = child->add_component<Recorder>("c");
  // Frames alone wake nothing: the child's own flag is on, but its parent keeps it inactive.
  app.run_frames(2);
  EXPECT_THAT(traced(), IsEmpty());
  EXPECT_FALSE(child->active_in_hierarchy());
  EXPECT_TRUE(child->active_self());

  parent->set_active(true);
  // Activation wakes the child inside set_active, without waiting for a frame.
  EXPECT_THAT(traced(), ElementsAre("c.awake", "c.enable"));
  // Lets start run before the toggling below, which must not bring it again.
  app.step();
  parent->set_active(false);
  parent->set_active(true);
  r->set_enabled(false);
  r->set_enabled(true);
  app.step();
  EXPECT_THAT(traced("start"), ElementsAre("c.start"));
  EXPECT_THAT(traced("awake"), ElementsAre("c.awake"));
  // The filter catches both enable and disable. After the first enable come two pairs, one from
  // the parent's flag and one from the component's own.
  EXPECT_THAT(traced("able"), ElementsAre("c.enable", "c.disable", "c.enable", "c.disable", "c.enable"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  GameObject* o = GameObject::create("o");
  // On an active object the component would be enabled as it is added, so the object is turned off
  // before that.
  o->set_active(false);
  auto* r = o->add_component<Recorder>("d");
  r->set_enabled(false);
  o->set_active(true);
  app.run_frames(2);
  // Waking depends on the object being active, not on the component's own flag; enable and start
  // need both.
  EXPECT_THAT(traced(), ElementsAre("d.awake"));
  r->set_enabled(true);
  app.step();
  EXPECT_THAT(traced(), ElementsAre("d.awake", "d.enable", "d.start", "d.update", "d.late"));
}

TEST_F(LifecycleTest, InstantiateWakesTheWholeCopyParentsFirstBeforeReturning) {
  // Outside a template add_component wakes at once on an active object. Inside the builder waking
  // is held back until the copy is complete.
  Templates::register_template("Popups/Box", [](GameObject& root) {
    root.add_component<Recorder>("root");
    GameObject* a = GameObject::create("a", &root.transform());
    a->add_component<Recorder>("a");
    GameObject::create("a1", &a->transform())->add_component<Recorder>("a1");
    GameObject::create("b", &root.transform())->add_component<Recorder>("b");
    // Nothing wakes while the template is still being built.
    EXPECT_THAT(coretest::trace(), IsEmpty());
  });
  GameObject* copy = Templates::instantiate("Popups/Box");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Box(Clone)");
  // Each component gets awake and enable together before the next one wakes, and the walk is depth
  // first, so a1 comes before b.
  EXPECT_THAT(traced(), ElementsAre("root.awake", "root.enable", "a.awake", "a.enable", "a1.awake", "a1.enable",
                                    "b.awake", "b.enable"));
}

TEST_F(LifecycleTest, PopupDeactivatedAfterInstantiateStartsWhenShown) {
  Templates::register_template("Popup", [](GameObject& root) { root.add_component<Recorder>("p"); });
  GameObject* popup = Templates::instantiate("Popup");
  // Comes before the first frame, so the start that was due is held back, not dropped; it arrives
  // in the first frame after the popup is shown.
  popup->set_active(false);  // what the popup's initialise step does
  app.run_frames(3);
  EXPECT_THAT(traced("start"), IsEmpty());
  popup->set_active(true);
  app.step();
  EXPECT_THAT(traced(), ElementsAre("p.awake", "p.enable", "p.disable", "p.enable", "p.start", "p.update", "p.late"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndDisablesFirst) {
  GameObject* o = GameObject::create("o");
  o->add_component<Recorder>("x");
  Handle<GameObject> h(o);
  // Created after o, so x has already had its update when the hook asks for the destroy.
  auto* killer = GameObject::create("killer")->add_component<Hook>();
  killer->on_update = [h](Hook&) {
    Object::destroy(h.get());
    note("destroy asked");
    EXPECT_TRUE(h);  // still there until the frame ends
  };
  app.step();
  EXPECT_FALSE(h);
  // x still gets its late call in the frame in which its destroy was asked; disable and destroy
  // follow at the end.
  EXPECT_THAT(traced(), ElementsAre("x.awake", "x.enable", "x.start", "x.update", "destroy asked", "x.late",
                                    "x.disable", "x.destroy"));
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForScaledTime) {
  GameObject* o = GameObject::create("o");
  Handle<GameObject> h(o);
  Object::destroy(o, 0.5f);
  app.run_seconds(0.45);
  EXPECT_TRUE(h);
  // 0.45 s falls short of the 0.5 s delay; with another 0.1 s it is 0.55 s and the object is gone.
  app.run_seconds(0.1);
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DestroyedBeforeStartNeverStartsAndNeverWokenNeverDestroyed) {
  GameObject* woke = GameObject::create("woke");
  woke->add_component<Recorder>("w");
  GameObject* asleep = GameObject::create("asleep");
  asleep->set_active(false);
  asleep->add_component<Recorder>("s");
  Object::destroy_immediate(woke);
  Object::destroy_immediate(asleep);
  app.step();
  // The woken one gets disable and destroy but no start. The sleeping one leaves no line, since
  // destroy is only told to a component that was woken.
  EXPECT_THAT(traced(), ElementsAre("w.awake", "w.enable", "w.disable", "w.destroy"));
}

TEST_F(LifecycleTest, DestroyingOrDisablingOthersDuringAPassSkipsThemAndNewOnesWaitForTheNextPass) {
  // Created first, so its update comes before the turns of a and b in the same pass.
  auto* killer = GameObject::create("killer")->add_component<Hook>();
  GameObject* a = GameObject::create("a");
  a->add_component<Recorder>("a");
  GameObject* b = GameObject::create("b");
  auto* rb = b->add_component<Recorder>("b");
  Handle<GameObject> ha(a);
  // Gets everyone started beforehand, so that a missing update below is the hook's doing and not a
  // start still due.
  app.step();
  coretest::trace().clear();

  killer->on_update = [&](Hook& self) {
    Object::destroy_immediate(ha.get());
    rb->set_enabled(false);
    GameObject::create("late")->add_component<Recorder>("new");
    self.on_update = nullptr;
  };
  app.step();
  EXPECT_FALSE(ha);
  // All three are left out: a is destroyed, b is disabled, and the new one was not there when the
  // pass began.
  EXPECT_THAT(traced("update"), IsEmpty());
  coretest::trace().clear();
  app.step();
  // b is still disabled, so only the new one is updated.
  EXPECT_THAT(traced("update"), ElementsAre("new.update"));
}

TEST_F(LifecycleTest, APassTakesThoseDeliveredAtItsStartThatAreStillDeliveredAtTheirTurn) {
  auto* toggler = GameObject::create("toggler")->add_component<Hook>();
  auto* b = GameObject::create("b")->add_component<Recorder>("b");
  auto* c = GameObject::create("c")->add_component<Recorder>("c");
  app.step();
  // c has started but is off when the next pass begins, so it is missing from that pass's list.
  c->set_enabled(false);
  coretest::trace().clear();

  toggler->on_update = [&](Hook& self) {
    // b goes off and on again before its turn; c, started long ago, comes on during the pass.
    b->set_enabled(false);
    b->set_enabled(true);
    c->set_enabled(true);
    self.on_update = nullptr;
  };
  app.step();
  // b was in the list and is enabled again at its turn, so it is updated once. c is enabled by
  // then too, but the list was fixed before that.
  EXPECT_THAT(traced("update"), ElementsAre("b.update"));
  EXPECT_THAT(traced("late"), ElementsAre("b.late", "c.late")) << "the next pass takes c";
}

TEST_F(LifecycleTest, APassGoesOnInOrderWhenMostComponentsDieDuringIt) {
  // So many die that the world's lists are due for compaction in the middle of the pass.
  auto* killer = GameObject::create("killer")->add_component<Hook>();
  std::vector<Handle<GameObject>> others;
  for (int i = 0; i < 600; ++i) {
    GameObject* o = GameObject::create("o");
    o->add_component<Recorder>(std::to_string(i));
    others.push_back(o->handle());
  }
  app.step();
  coretest::trace().clear();

  killer->on_update = [&](Hook& self) {
    // Destroys 400 of the 600 while the pass still stands at the killer, ahead of them all. The
    // 200 at 0, 3, 6 up to 597 remain.
    for (int i = 0; i < 600; ++i)
      if (i % 3 != 0) Object::destroy_immediate(others[static_cast<std::size_t>(i)].get());
    GameObject::create("late")->add_component<Recorder>("new");
    self.on_update = nullptr;
  };
  app.step();
  std::vector<std::string> survivors;
  for (int i = 0; i < 600; i += 3) survivors.push_back(std::to_string(i) + ".update");
  EXPECT_EQ(traced("update"), survivors) << "each survivor once, in creation order; the new one waits";
  // A destroyed object leaves a null in this list until compaction, which must not shift entries
  // under a running pass.
  const auto& objects = World::instance().objects();
  EXPECT_EQ(std::count(objects.begin(), objects.end(), nullptr), 0) << "compacted once the pass was over";
  coretest::trace().clear();
  app.step();
  // Created last, so it comes after the survivors.
  survivors.push_back("new.update");
  EXPECT_EQ(traced("update"), survivors);
}

TEST_F(LifecycleTest, APassStartedInsideAPassWalksItsOwnListAndTheOuterOneGoesOn) {
  GameObject::create("a")->add_component<Recorder>("a");
  auto* nester = GameObject::create("nester")->add_component<Hook>();
  GameObject* b = GameObject::create("b");
  b->add_component<Recorder>("b");
  auto* c = GameObject::create("c")->add_component<Recorder>("c");
  app.step();
  c->set_enabled(false);
  coretest::trace().clear();

  Handle<GameObject> hb(b);
  nester->on_update = [&](Hook& self) {
    self.on_update = nullptr;
    c->set_enabled(true);  // delivered after the outer pass began, before the inner one
    note("inner.begin");
    // The nested pass makes its list now, so it includes c, which the outer list lacks.
    World::instance().update_pass();
    note("inner.end");
    // b has had its update in the inner pass; destroying it here, before its turn in the outer
    // one, shows that the outer pass checks each entry as it comes to it.
    Object::destroy_immediate(hb.get());
    GameObject::create("late")->add_component<Recorder>("new");
  };
  app.step();
  std::vector<std::string> order;
  // Keeps the updates and the two marks and drops enable, start, late and destroy lines, which
  // would blur the order of the passes.
  for (const std::string& line : traced())
    if (line.ends_with(".update") || line.starts_with("inner.")) order.push_back(line);
  EXPECT_THAT(order, ElementsAre("a.update", "inner.begin", "a.update", "b.update", "c.update", "inner.end"))
      << "after the inner pass the outer one skips the destroyed b and the c it did not start with";
  EXPECT_THAT(traced("late"), ElementsAre("a.late", "c.late", "new.late")) << "the new one starts before it";
}

TEST_F(LifecycleTest, HandlersInOnDestroyMayTouchDeadAndDyingObjects) {
  GameObject* a = GameObject::create("a");
  GameObject* b = GameObject::create("b", &a->transform());
  Handle<GameObject> hb(b);
  auto* hook = a->add_component<Hook>();
  hook->on_destroyed = [hb](Hook& self) {
    // A child still answers during its parent's destroy; destroying it again is harmless.
    ASSERT_TRUE(hb);
    Object::destroy_immediate(hb.get());
    // a is already being destroyed here, so a second immediate destroy and a deferred one must
    // both come to nothing.
    Object::destroy_immediate(self.game_object());
    Object::destroy(self.game_object());
  };
  Object::destroy_immediate(a);
  EXPECT_FALSE(hb);
  // Gives the deferred request a frame end at which to come due, by which time a is long gone.
  app.step();
  EXPECT_EQ(World::instance().object_count(), 0u);
}

TEST_F(LifecycleTest, CreatedCallbackMayDestroyItsOwnObject) {
  Templates::register_template("Dud", [](GameObject& root) {
    // The Hook is added before the Recorder, so it wakes first and destroys the object before the
    // Recorder's turn.
    root.add_component<Hook>()->on_awake = [](Hook& h) { Object::destroy_immediate(h.game_object()); };
    root.add_component<Recorder>("after");
  });
  // The copy is dead before instantiate returns, so the caller gets null and not a dangling
  // pointer.
  EXPECT_EQ(Templates::instantiate("Dud"), nullptr);
  app.step();
  EXPECT_THAT(traced(), IsEmpty());
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  auto* thrower = GameObject::create("bad")->add_component<Hook>();
  // The thrower is created first, so the good one is updated only if the exception stops at this
  // callback.
  thrower->on_update = [](Hook&) { throw std::runtime_error("boom in update"); };
  GameObject::create("good")->add_component<Recorder>("good");
  app.run_frames(2);
  EXPECT_THAT(traced("update"), ElementsAre("good.update", "good.update"));
  auto lines = log.lines();
  // One line for each of the two frames: throwing does not stop the component from being updated
  // again.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "boom in update");
}

TEST_F(LifecycleTest, RemovedComponentGetsDisableAndDestroyAndLeavesTheRest) {
  GameObject* o = GameObject::create("o");
  auto* r = o->add_component<Recorder>("gone");
  o->add_component<Recorder>("kept");
  Handle<Recorder> h(r);
  o->remove_component(r);
  // Removal takes effect at once, with no frame needed, while the object and its other components
  // stay.
  EXPECT_FALSE(h);
  EXPECT_EQ(o->component_count(), 2u);  // transform + kept
  EXPECT_THAT(traced("gone"), ElementsAre("gone.awake", "gone.enable", "gone.disable", "gone.destroy"));
  // The transform cannot be removed: the call is refused with one logged line and the count stays
  // 2.
  o->remove_component(&o->transform());
  EXPECT_EQ(o->component_count(), 2u);
  EXPECT_EQ(log.lines().size(), 1u);
}

// Counts how often it is resumed and never ends by itself. It keeps a reference to ticks, so the
// caller's variable must outlive the routine.
Routine forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

TEST_F(LifecycleTest, RoutinesEndOnDeactivationAndDestroyButNotOnDisable) {
  GameObject* o = GameObject::create("o");
  auto* r = o->add_component<Recorder>();
  int ticks = 0;
  RoutineHandle routine = r->start_routine(forever(ticks));
  EXPECT_EQ(ticks, 1);  // ran to its first wait at once
  r->set_enabled(false);
  app.run_frames(2);
  EXPECT_TRUE(routine.is_running());
  // 1 from the start plus 2 frames makes 3: a disabled component's routines keep running.
  EXPECT_EQ(ticks, 3);
  r->set_enabled(true);
  o->set_active(false);
  // Turning the object off ends the routine at once, without waiting for a frame.
  EXPECT_FALSE(routine.is_running());

  o->set_active(true);
  // A new routine is needed because turning the object on again does not bring the first one back.
  RoutineHandle second = r->start_routine(forever(ticks));
  Object::destroy_immediate(r);
  EXPECT_FALSE(second.is_running());
  EXPECT_EQ(RoutineScheduler::instance().running_count(), 0u);
}

TEST_F(LifecycleTest, HandlesToDestroyedObjectsTestAsAbsentEvenWhenTheSlotIsReused) {
  GameObject* a = GameObject::create("a");
  Handle<GameObject> ha(a);
  Handle<Transform> ht(&a->transform());
  Handle<Component> hc = ht;  // upcast keeps the target
  EXPECT_EQ(hc.get(), &a->transform());
  Object::destroy_immediate(a);
  GameObject* b = GameObject::create("b");  // likely takes the freed slot
  // b may sit at the very address a had, so a handle has to know its target by more than the
  // address.
  EXPECT_FALSE(ha);
  EXPECT_EQ(ha.get(), nullptr);
  EXPECT_FALSE(ht);
  EXPECT_TRUE(ha == nullptr);
  EXPECT_FALSE(ha == b->handle());
  EXPECT_TRUE(b->handle() == Handle<GameObject>(b));
  EXPECT_TRUE(Handle<GameObject>() == nullptr);
}

TEST_F(LifecycleTest, ComponentSubscriptionsEndWithTheirOwner) {
  Event<> event;
  auto listener = [&](const std::string& label) {
    auto* r = GameObject::create(label)->add_component<Recorder>(label);
    r->subscribe(event, [r] { note(r->label() + ".heard"); });
    return r;
  };
  Recorder* queued = listener("queued");
  // Stays null until the listener below is made; the handler holds a reference and so sees the
  // later value.
  Recorder* killed = nullptr;
  // A handler before it destroys one outright: that one must not run later in the same raise.
  event.add([&] {
    // exchange clears the variable before the destroy, so the second raise below finds null and
    // does not touch the dead listener.
    if (killed) Object::destroy_immediate(std::exchange(killed, nullptr)->game_object());
  });
  // Subscribed after the handler above, so its turn is still to come when that handler destroys
  // it.
  killed = listener("killed");
  listener("kept");
  Object::destroy(queued->game_object());  // deferred: still listening until the frame ends
  coretest::trace().clear();
  event();
  EXPECT_THAT(traced(".heard"), ElementsAre("queued.heard", "kept.heard"));
  app.step();
  coretest::trace().clear();
  event();
  EXPECT_THAT(traced(".heard"), ElementsAre("kept.heard"));
  // What remains is the bare handler, which has no owner to end it, and the kept listener.
  EXPECT_EQ(event.count(), 2u);
}

TEST_F(LifecycleTest, ASubscriptionEndsRightAfterItsOwnersOnDestroy) {
  Event<> event;
  GameObject* o = GameObject::create("o");
  o->add_component<Recorder>("first")->subscribe(event, [] { note("first.heard"); });
  // Destroyed after the first: its object is not gone yet, but the first's on_destroy has run.
  o->add_component<Hook>()->on_destroyed = [&](Hook&) { event(); };
  // Runs the on_destroy of the first and then of the Hook, whose function raises the event while
  // the object is still being taken down.
  Object::destroy_immediate(o);
  EXPECT_THAT(traced(".heard"), IsEmpty());
}

TEST_F(LifecycleTest, ASubscriptionOfAComponentThatNeverWokeEndsWithIt) {
  Event<> event;
  GameObject* sleeping = GameObject::create("sleeping");
  sleeping->set_active(false);
  int heard = 0;
  sleeping->add_component<Hook>()->subscribe(event, [&] { ++heard; });
  // An inactive owner does not mute its subscription: this raise is the one that is heard.
  event();
  Object::destroy_immediate(sleeping);
  event();
  EXPECT_EQ(heard, 1);
  // The component never gets on_destroy, so ending its subscriptions cannot depend on that
  // callback.
  EXPECT_TRUE(event.empty());
}

TEST_F(LifecycleTest, InstanceIdsAreNeverReused) {
  GameObject* a = GameObject::create("a");
  auto id = a->instance_id();
  Object::destroy_immediate(a);
  GameObject* b = GameObject::create("b");
  // Ids only grow, so a remembered id cannot come to mean a newer object.
  EXPECT_GT(b->instance_id(), id);
  // A transform has an id of its own, which must not repeat the dead object's either.
  EXPECT_NE(b->transform().instance_id(), id);
}

}  // namespace
