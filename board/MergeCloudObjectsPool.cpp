/*
 * Builds merge clouds and moves them between an idle list and a shown list. GetMergeCloud wakes
 * the last idle cloud; once its Show has run out, the cloud's callback leads to ReturnCloud, which
 * switches it off and makes it idle again. Init must run first, since it registers the pool that
 * the static getter looks up.
 */
#include "board/MergeCloudObjectsPool.h"

#include <algorithm>

#include "board/MergeCloudObjectScript.h"
#include "board/PlanetArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SkeletonAnimation.h"

namespace {
// At a creature's scale (about 0.3) the puff is a little wider than the creature.
constexpr float kCloudPixelsPerUnit = 40;
}  // namespace

void MergeCloudObjectsPool::Init() {
  current = engine::Handle<MergeCloudObjectsPool>(this);
  for (int i = 0; i < CloudsAtStart; ++i) CreateCloud();
}

MergeCloudObjectScript* MergeCloudObjectsPool::CreateCloud() {
  engine::Transform* parent = mergeCloudObjectsParent ? mergeCloudObjectsParent.get() : transform();
  engine::GameObject* object = engine::GameObject::create("MergeCloud", parent);
  auto* cloud = object->add_component<MergeCloudObjectScript>();
  auto* animation = object->add_component<engine::SkeletonAnimation>();
  const engine::Sprite puff = PlanetArt::BoardPicture("board/merge-cloud", {256, 256}, kCloudPixelsPerUnit);
  engine::SkeletonAnimation::Clip clip;
  clip.frames = {puff};
  clip.duration = MergeCloudObjectScript::ShowSeconds;
  animation->add_animation(MergeCloudObjectScript::Animation, clip);
  animation->set_sorting_order(SortingOrder);
  animation->set_enabled(false);
  cloud->skeletonAnimationOfDiamond = engine::Handle<engine::SkeletonAnimation>(animation);
  engine::Handle<MergeCloudObjectsPool> self(this);
  // The cloud may outlive the pool under a separate parent, so the callback checks a handle
  // instead of holding a bare pointer.
  cloud->CloudShowedAction = [self](MergeCloudObjectScript* shown) {
    if (self) self->ReturnCloud(shown);
  };
  object->set_active(false);
  poolMergeCloudObjects.emplace_back(cloud);
  return cloud;
}

MergeCloudObjectScript* MergeCloudObjectsPool::GetMergeCloud() {
  MergeCloudObjectsPool* pool = current.get();
  if (!pool) return nullptr;
  // Clouds destroyed elsewhere leave dead handles, which must go before the emptiness test.
  std::erase_if(pool->poolMergeCloudObjects, [](const auto& h) { return !h; });
  // CreateCloud appends to the idle list, so back() below has a live cloud in both cases.
  if (pool->poolMergeCloudObjects.empty()) pool->CreateCloud();
  MergeCloudObjectScript* cloud = pool->poolMergeCloudObjects.back().get();
  pool->poolMergeCloudObjects.pop_back();
  cloud->game_object()->set_active(true);
  pool->activeMergeCloudObjects.emplace_back(cloud);
  return cloud;
}

void MergeCloudObjectsPool::ReturnCloud(MergeCloudObjectScript* cloud) {
  if (!cloud) return;
  cloud->game_object()->set_active(false);
  std::erase_if(activeMergeCloudObjects, [cloud](const auto& h) { return h.get() == cloud || !h; });
  poolMergeCloudObjects.emplace_back(cloud);
}

void MergeCloudObjectsPool::on_destroy() {
  // A newer pool may have registered itself since; its entry must stay.
  if (current.get() == this) current.reset();
}
