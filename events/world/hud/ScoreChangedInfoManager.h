#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "events/framework/IResourceValueChangedSiren.h"

class ScoreValueChangedInfoObject;

// The "+" texts of the score a world's player just earned, from a pool of ten that grows by one whenever every
// text is busy and never shrinks.
class ScoreChangedInfoManager : public engine::Component, public IResourceValueChangedSiren {
  ENGINE_COMPONENT(ScoreChangedInfoManager, "GameEventSystem.ScoreChangedInfoManager")

 public:
  static constexpr int StartPoolSize = 10;

  // Where the texts are made.
  engine::Handle<engine::GameObject> scoreInfoObjectParent;

  void Init() override;
  ScoreValueChangedInfoObject* GetObject();
  void SayAboutChangedValue(double changedValue) override;
  void StopSaying() override;
  std::size_t GetPoolSize() const { return pool.size(); }

 private:
  ScoreValueChangedInfoObject* CreateNewObject();

  std::vector<engine::Handle<ScoreValueChangedInfoObject>> pool;
};
