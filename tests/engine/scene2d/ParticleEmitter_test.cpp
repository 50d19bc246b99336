/*
 * Runs particle emitters through bursts, steady emission, looping, stopping and fading, and checks
 * both the live particles and the items they draw. Time advances in two ways: app.step() and
 * app.run_seconds() drive the whole app, while simulate() moves one emitter by an exact amount,
 * which the tests use where positions or ages must match closely. Random values come from the
 * global generator unless an emitter is given its own, so the tests that depend on them seed it
 * first.
 */
#include "engine/scene2d/ParticleEmitter.h"
#include "SceneTestSupport.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/services/Random.h"

namespace scenetest {
namespace {

using ParticleEmitterTest = SceneTest;

// Sets up a single burst at time 0 in a cycle of half a second. The emitter is returned before any
// time passes, so a caller can still change its fields.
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

  // About 0.7 s after activation: the 0.5 s cycle is over but the particles, which live 1 s, are
  // not.
  app.run_seconds(0.6);
  EXPECT_FALSE(e->is_emitting());  // one cycle, no loop
  EXPECT_TRUE(e->is_alive());      // particles still in flight
  EXPECT_TRUE(o->active_self());
  circles = drawn_items<CircleItem>();
  ASSERT_FALSE(circles.empty());
  EXPECT_LT(circles[0]->color.a, early_alpha);

  // At about 1.2 s the last particle has died, and only then does the object switch itself off.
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
  // 20 a second living 0.5 s each gives about 10 at once; one either way allows for where the
  // steps fall.
  EXPECT_GE(flying, 9u);
  EXPECT_LE(flying, 11u);

  e->stop();
  app.step(0.1f);
  EXPECT_FALSE(e->is_emitting());
  EXPECT_TRUE(e->is_alive());
  // Nothing new is born after stop(), while the oldest particles keep running out.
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
  // Three bursts of 3. The lifetime of 10 s keeps the first ones alive to be counted.
  EXPECT_EQ(e->particles().size(), 9u);

  e->stop();
  EXPECT_FALSE(child->is_emitting());
  e->play();
  EXPECT_TRUE(child->is_emitting());
}

TEST_F(ParticleEmitterTest, SameSeedSameParticlesAndSpeedScales) {
  // Seeds again on every call, so each run draws the same random sequence and only velocity_scale
  // differs.
  auto positions = [&](float velocity_scale) {
    Random::instance().seed(42);
    GameObject* o = GameObject::create("p");
    ParticleEmitter* e = burst_emitter(o, 5);
    e->start_speed = 2;
    e->velocity_scale = velocity_scale;
    // A step of zero fires the burst at age 0, so the next step moves every particle for the full
    // 0.5 s.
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

TEST_F(ParticleEmitterTest, APictureParticleStartsInItsBoxDriftsAndFadesInAndOut) {
  GameObject* o = GameObject::create("motes");
  o->transform().set_position({1, 2, 0});
  ParticleEmitter* e = burst_emitter(o, 40, 2);
  e->start_speed = 0;
  e->spawn_box = {4, 1};
  e->drift = {0, 0.5f};
  e->fade_in = 0.25f;
  e->start_size = 0.5f;
  e->sprite = Sprite::create(Texture::from_image(engine::Image(32, 16, Rgba8{255, 255, 255, 255})));
  e->use_own_random(3);
  Random::instance().seed(7);
  e->simulate(0);
  ASSERT_EQ(e->particles().size(), 40u);
  // The generator was seeded with 7 just before the burst, so its next value equals the first one
  // of a fresh Random(7) only if the emitter drew nothing from it.
  EXPECT_EQ(Random::instance().value(), Random(7).value()) << "the game's seeded sequence is left alone";
  float left = 10, right = -10;
  for (const auto& p : e->particles()) {
    // The box is 4 x 1 and centred on the object at (1, 2), giving x from -1 to 3 and y from 1.5
    // to 2.5.
    EXPECT_GE(p.position.x, -1.f);
    EXPECT_LE(p.position.x, 3.f);
    EXPECT_GE(p.position.y, 1.5f);
    EXPECT_LE(p.position.y, 2.5f);
    left = std::min(left, p.position.x);
    right = std::max(right, p.position.x);
  }
  EXPECT_GT(right - left, 2.f) << "spread over the box, not at one point";
  const Vector2 first = e->particles()[0].position;

  struct Moment {
    float age;
    float alpha;
  };
  // Fading in over the first half second (a quarter of its 2 s), then out to the end.
  const std::vector<Moment> moments = {{0.1f, 0.2f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {1.f, 0.5f}, {1.5f, 0.25f}};
  // Each step is the difference from the current age, so the moments have to stay in ascending
  // order. The alpha is age / 0.5 while fading in, 0.1 / 0.5 = 0.2, and later 1 - age / 2, so 0.75
  // at half a second and 0.5 at one second.
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.age);
    e->simulate(m.age - e->particles()[0].age);
    // Copied out at once: the next draw replaces the list the pointers point into.
    auto quads = drawn_items<QuadItem>();
    ASSERT_EQ(quads.size(), 40u) << "pictures, not circles";
    const QuadItem quad = *quads[0];
    EXPECT_NEAR(quad.color.a, m.alpha, 1e-3f);
    EXPECT_NEAR(quad.size.x, 0.5f * 96, 1e-3f);
    // start_size sets the width; the 32 x 16 picture makes the height half of it, 0.25 units or 24
    // px.
    EXPECT_NEAR(quad.size.y, 0.25f * 96, 1e-3f) << "the picture's own shape";
    EXPECT_TRUE(drawn_items<CircleItem>().empty());
  }
  EXPECT_NEAR(e->particles()[0].position.x, first.x, 1e-4f);
  EXPECT_NEAR(e->particles()[0].position.y, first.y + 0.75f, 1e-4f) << "drifted up 0.5 a second for 1.5 s";
}

}  // namespace
}  // namespace scenetest
