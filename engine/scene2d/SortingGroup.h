#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TreeChanges.h"

namespace engine {

// Draws every renderer on this object and below it as one unit, placed by the group's own
// layer and order; members sort among themselves inside it. Alpha multiplies theirs.
class SortingGroup : public Component {
  ENGINE_COMPONENT(SortingGroup, "Engine.SortingGroup")
  ENGINE_CLONEABLE(SortingGroup)

 public:
  SortingGroup() = default;
  SortingGroup(const SortingGroup&) = default;

  float alpha() const { return alpha_; }
  void set_alpha(float alpha) { alpha_ = alpha; }
  const std::string& sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(std::string name) {
    if (name == sorting_layer_) return;
    sorting_layer_ = std::move(name);
    TreeChanges::reordered();
  }
  std::int32_t sorting_order() const { return sorting_order_; }
  void set_sorting_order(std::int32_t order) {
    if (order == sorting_order_) return;
    sorting_order_ = order;
    TreeChanges::reordered();
  }

 private:
  float alpha_ = 1;
  std::string sorting_layer_ = "Default";
  std::int32_t sorting_order_ = 0;
};

}  // namespace engine
