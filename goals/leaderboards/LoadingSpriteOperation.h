#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

// One profile's picture being waited for, with the rows that asked for it.
class LoadingSpriteOperation {
 public:
  engine::Event<const engine::Sprite&> OnLoadedSpriteEvent;
  float lifeTime = 3;

  void SayAbountSuccessLoading(const engine::Sprite& sprite) {
    if (!OnLoadedSpriteEvent.empty()) OnLoadedSpriteEvent.invoke(sprite);
  }
  void Dispose() { OnLoadedSpriteEvent.clear(); }
  bool IsLoadingDead(float dt) {
    lifeTime -= dt;
    return lifeTime <= 0;
  }
};
