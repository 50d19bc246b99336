#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MergeCloudObjectScript;
namespace engine {
class Transform;
}

// The merge clouds: three made when the main scene starts, one more whenever all are showing.
class MergeCloudObjectsPool : public engine::Component {
  ENGINE_COMPONENT(MergeCloudObjectsPool, "MergeCloudObjectsPool")

 public:
  static constexpr int CloudsAtStart = 3;
  static constexpr int SortingOrder = 39000;

  static MergeCloudObjectsPool* Current() { return current.get(); }

  engine::Handle<engine::Transform> mergeCloudObjectsParent;

  void Init();
  // Null while no pool was made.
  static MergeCloudObjectScript* GetMergeCloud();

  int IdleClouds() const { return static_cast<int>(poolMergeCloudObjects.size()); }
  int ShownClouds() const { return static_cast<int>(activeMergeCloudObjects.size()); }

  void on_destroy() override;

 private:
  MergeCloudObjectScript* CreateCloud();
  void ReturnCloud(MergeCloudObjectScript* cloud);

  std::vector<engine::Handle<MergeCloudObjectScript>> poolMergeCloudObjects;
  std::vector<engine::Handle<MergeCloudObjectScript>> activeMergeCloudObjects;

  static inline engine::Handle<MergeCloudObjectsPool> current;
};
