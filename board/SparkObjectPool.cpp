/*
 * Keeps merge sparks for reuse. GetSpark moves one from the idle list to the active list, and its
 * landing calls KillSpark, which switches it off and moves it back. Init must run first, as it
 * publishes the instance that GetSpark uses.
 */
#include "board/SparkObjectPool.h"

#include <algorithm>

#include "board/CatServices.h"
#include "board/PlanetArt.h"
#include "board/Spark.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/services/Random.h"

namespace {
constexpr float kSparkPixelsPerUnit = 330;
}  // namespace

void SparkObjectPool::Init() {
  for (int i = 0; i < SparksAtStart; ++i) CreateSpark();
  instance = engine::Handle<SparkObjectPool>(this);
}

Spark* SparkObjectPool::CreateSpark() {
  engine::Transform* parent = sparkParent ? sparkParent.get() : transform();
  engine::GameObject* object = engine::GameObject::create("Spark", parent);
  auto* renderer = object->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture("board/merge-spark", {128, 128}, kSparkPixelsPerUnit));
  renderer->set_sorting_order(SortingOrder);
  auto* spark = object->add_component<Spark>();
  engine::Handle<SparkObjectPool> self(this);
  // The handle lets a spark that outlives the pool land without calling into it.
  spark->KillMeAction = [self](Spark* landed) {
    if (self) self->KillSpark(landed);
  };
  object->set_active(false);
  poolSparks.emplace_back(spark);
  return spark;
}

Spark* SparkObjectPool::GetSpark() {
  SparkObjectPool* pool = instance.get();
  if (!pool || !CatServices::CanMergeScaleBeShowed()) return nullptr;
  // Destroyed sparks leave the list first, so the one taken from the back exists. An empty list
  // makes a new spark, so the pool can grow past its starting twenty.
  std::erase_if(pool->poolSparks, [](const auto& h) { return !h; });
  if (pool->poolSparks.empty()) pool->CreateSpark();
  Spark* spark = pool->poolSparks.back().get();
  pool->poolSparks.pop_back();
  spark->game_object()->set_active(true);
  pool->activeSparks.emplace_back(spark);
  const float size = engine::Random::instance().range(1.f, 1.5f);
  spark->transform()->set_local_scale({size, size, size});
  return spark;
}

void SparkObjectPool::KillSpark(Spark* spark) {
  if (!spark) return;
  spark->game_object()->set_active(false);
  // Also drops handles whose sparks are gone.
  std::erase_if(activeSparks, [spark](const auto& h) { return h.get() == spark || !h; });
  poolSparks.emplace_back(spark);
}

void SparkObjectPool::on_destroy() {
  if (instance.get() == this) instance.reset();
}
