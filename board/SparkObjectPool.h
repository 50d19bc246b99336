#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Spark;
namespace engine {
class Transform;
}

// The merge sparks: twenty made when the main scene starts. No spark is given while the merge bar may not show.
class SparkObjectPool : public engine::Component {
  ENGINE_COMPONENT(SparkObjectPool, "SparkObjectPool")

 public:
  static constexpr int SparksAtStart = 20;
  static constexpr int SortingOrder = 41000;

  static SparkObjectPool* Instance() { return instance.get(); }

  engine::Handle<engine::Transform> sparkParent;

  void Init();
  // Null while the merge bar is hidden or no pool was made.
  static Spark* GetSpark();
  void KillSpark(Spark* spark);

  int IdleSparks() const { return static_cast<int>(poolSparks.size()); }
  int FlyingSparks() const { return static_cast<int>(activeSparks.size()); }

  void on_destroy() override;

 private:
  Spark* CreateSpark();

  std::vector<engine::Handle<Spark>> poolSparks;
  std::vector<engine::Handle<Spark>> activeSparks;

  static inline engine::Handle<SparkObjectPool> instance;
};
