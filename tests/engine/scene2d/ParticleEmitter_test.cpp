#include "engine/scene2d/ParticleEmitter.h"
#include "SceneTestSupport.h"
#include "engine/services/Random.h"

namespace scenetest {
namespace {

using ParticleEmitterTest = SceneTest;

ParticleEmitter* burst_emitter(GameObject* o, int count, float lifetime = 1) {
  auto* e = o->add_component<ParticleEmitter>();
  e->bursts = {{0, count}};
  e->start_lifetime = lifetime;
  e->duration = 0.5f;
  return e;
}

TEST_F(ParticleEmitterTest, BurstPlaysOnActivationFadesAndDeactivatesItsObject) {
  GameObject* o = GameObject::create("pop");
  o->set_active(false);
  ParticleEmitter* e = burst_emitter(o, 12);
  e->deactivate_when_finished = true;
  EXPECT_FALSE(e->is_alive());

  o->set_active(true);  // plays on activation
  app.step(0.1f);
  ASSERT_EQ(e->particles().size(), 12u);
  auto circles = drawn_items<CircleItem>();
  ASSERT_EQ(circles.size(), 12u);
  float early_alpha = circles[0]->color.a;

  app.run_seconds(0.6);
  EXPECT_FALSE(e->is_emitting());  // one cycle, no loop
  EXPECT_TRUE(e->is_alive());      // particles still in flight
  EXPECT_TRUE(o->active_self());
  circles = drawn_items<CircleItem>();
  ASSERT_FALSE(circles.empty());
  EXPECT_LT(circles[0]->color.a, early_alpha);

  app.run_seconds(0.5);
  EXPECT_FALSE(e->is_alive());
  EXPECT_FALSE(o->active_self());

  // Activated again, it plays again.
  o->set_active(true);
  app.step(0.1f);
  EXPECT_EQ(e->particles().size(), 12u);
}

TEST_F(ParticleEmitterTest, StopLetsParticlesFinishOrClearsThem) {
  GameObject* o = GameObject::create("smoke");
  auto* e = o->add_component<ParticleEmitter>();
  e->looping = true;
  e->rate_over_time = 20;
  e->start_lifetime = 0.5f;
  app.run_seconds(1.0);
  std::size_t flying = e->particles().size();
  EXPECT_GE(flying, 9u);
  EXPECT_LE(flying, 11u);

  e->stop();
  app.step(0.1f);
  EXPECT_FALSE(e->is_emitting());
  EXPECT_TRUE(e->is_alive());
  EXPECT_LT(e->particles().size(), flying);
  app.run_seconds(0.5);
  EXPECT_FALSE(e->is_alive());
  EXPECT_TRUE(o->active_self());  // not asked to deactivate

  e->play();
  app.step(0.25f);
  EXPECT_FALSE(e->particles().empty());
  e->stop(false);
  EXPECT_TRUE(e->particles().empty());
}

TEST_F(ParticleEmitterTest, LoopingBurstsRepeatEachCycleAndStopReachesSubEmitters) {
  GameObject* o = GameObject::create("fountain");
  o->set_active(false);
  ParticleEmitter* e = burst_emitter(o, 3, 10);
  e->looping = true;
  GameObject* sub = GameObject::create("sparks", &o->transform());
  ParticleEmitter* child = burst_emitter(sub, 2, 10);
  child->looping = true;
  o->set_active(true);

  // 1.2 s in one step spans three cycle starts (0, 0.5, 1.0).
  e->simulate(1.2f);
  EXPECT_EQ(e->particles().size(), 9u);

  e->stop();
  EXPECT_FALSE(child->is_emitting());
  e->play();
  EXPECT_TRUE(child->is_emitting());
}

TEST_F(ParticleEmitterTest, SameSeedSameParticlesAndSpeedScales) {
  auto positions = [&](float velocity_scale) {
    Random::instance().seed(42);
    GameObject* o = GameObject::create("p");
    ParticleEmitter* e = burst_emitter(o, 5);
    e->start_speed = 2;
    e->velocity_scale = velocity_scale;
    e->simulate(0);
    e->simulate(0.5f);
    std::vector<Vector2> out;
    for (auto& p : e->particles()) out.push_back(p.position);
    Object::destroy_immediate(o);
    return out;
  };
  auto a = positions(1), b = positions(1), half = positions(0.5f);
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a, b);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].magnitude(), 1.0f, 1e-4f);  // speed 2 for 0.5 s
    EXPECT_NEAR(half[i].x, a[i].x / 2, 1e-4f);
  }
}

}  // namespace
}  // namespace scenetest
