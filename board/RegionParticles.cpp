#include "board/RegionParticles.h"

#include <array>

#include "core/planets/PlanetsDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/ParticleEmitter.h"

namespace {

// Drawn pixel for pixel: the board's camera shows 96 pixels a unit.
constexpr float MotePixels = 32;
constexpr float BoardPixelsPerUnit = 96;

// Soft versions of each planet's ground colours, so the motes read as light rather than as objects.
constexpr std::array<engine::Color, 12> kTints = {{
    {0.75f, 0.95f, 1.f, 0.75f},  // 0: sea spray
    {0.85f, 1.f, 0.7f, 0.7f},    // 1: pollen
    {1.f, 0.8f, 0.55f, 0.7f},    // 2: embers
    {0.9f, 0.9f, 1.f, 0.8f},     // 3: snow
    {1.f, 0.7f, 0.95f, 0.7f},    // 4: spores
    {0.8f, 1.f, 0.85f, 0.7f},    // 5
    {1.f, 0.95f, 0.6f, 0.7f},    // 6
    {0.7f, 0.85f, 1.f, 0.7f},    // 7
    {1.f, 0.75f, 0.7f, 0.7f},    // 8
    {0.8f, 0.75f, 1.f, 0.75f},   // 9
    {0.7f, 1.f, 0.95f, 0.7f},    // 10
    {1.f, 0.88f, 0.75f, 0.75f},  // 11
}};

void BuildMotes(engine::GameObject& root, int idPlanet) {
  auto* motes = root.add_component<engine::ParticleEmitter>();
  motes->looping = true;
  motes->duration = 6;
  motes->rate_over_time = 2.5f;
  motes->start_lifetime = 7;
  motes->start_speed = 0.06f;
  motes->drift = {0, 0.22f};
  motes->spawn_box = {5.4f, 7.f};
  motes->start_size = MotePixels / BoardPixelsPerUnit;
  motes->fade_in = 0.3f;
  motes->max_particles = 24;
  motes->start_color = RegionParticles::TintOf(idPlanet);
  motes->sprite =
      engine::Sprite::create(engine::Texture::from_path(RegionParticles::MotePicture), {0, 0, MotePixels, MotePixels});
  motes->set_sorting_order(RegionParticles::SortingOrder);
  motes->use_own_random(static_cast<std::uint64_t>(idPlanet) + 1);
  // The region is never empty of them, even the moment it first shows.
  motes->play(false);
  for (int i = 0; i < 14; ++i) motes->simulate(0.5f);
}

}  // namespace

engine::Color RegionParticles::TintOf(int idPlanet) {
  return kTints[static_cast<std::size_t>(idPlanet >= 0 ? idPlanet : 0) % kTints.size()];
}

void RegionParticles::RegisterTemplates() {
  for (const PlanetData& planet : PlanetsDB::Current().Planets) {
    const std::string& path = planet.ParticlesPrefab;
    if (path.empty() || engine::Templates::has(path)) continue;
    const int id = planet.Id;
    engine::Templates::register_template(path, [id](engine::GameObject& root) { BuildMotes(root, id); });
  }
}
