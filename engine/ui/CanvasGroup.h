#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Fades and locks a whole UI subtree: alpha multiplies down the tree, blocks_raycasts
// false lets touches pass through, interactable false disables its selectables.
class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup, "Engine.UI.CanvasGroup")
  ENGINE_CLONEABLE(CanvasGroup)

 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup&) = default;

  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  // Groups above this one no longer apply to its subtree.
  bool ignore_parent_groups = false;

  float get_alpha() const { return alpha; }
  void set_alpha(float a) { alpha = a; }

  // Products and conjunctions of the enabled groups from `object` up.
  static float alpha_at(const GameObject& object);
  static bool interactable_at(const GameObject& object);
  static bool blocks_raycasts_at(const GameObject& object);

  // The groups on `object` and above it, on or off, nearest first: a list that holds while the tree keeps its shape.
  static void groups_up(const GameObject& object, std::vector<CanvasGroup*>& out);
  // interactable_at read from such a list, the groups' switches as they are now.
  static bool interactable_in(const std::vector<CanvasGroup*>& groups);
};

}  // namespace engine
